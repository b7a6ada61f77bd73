# Makes the page from our shell with the game's tables, its recorded first step
# and the page's script written into it, so that the page starts with one file,
# shows the board with its first paint, and its script starts the game's
# worker as soon as the page is read:
#   cmake -DSHELL=<shell.html> -DTABLES=<page_tables.js> -DSTART=<page_start.js>
#         -DSCRIPT=<page_script.js> -DOUT=<index.html> -P WebPage.cmake
file(READ "${SHELL}" page)

# Puts the text of `file` where the shell says {{{ marker }}}.
function(put_in_page marker file)
    file(READ "${file}" text)
    string(FIND "${page}" "{{{ ${marker} }}}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SHELL} has no {{{ ${marker} }}} for ${file}")
    endif()
    string(REPLACE "{{{ ${marker} }}}" "${text}" page "${page}")
    set(page "${page}" PARENT_SCOPE)
endfunction()

put_in_page(PAGE_TABLES "${TABLES}")
put_in_page(PAGE_START "${START}")
put_in_page(PAGE_SCRIPT "${SCRIPT}")
file(WRITE "${OUT}" "${page}")
