# Makes the page from our shell with the page's script written into it, so
# that the page starts with one file and its script starts the game's worker
# as soon as the page is read:
#   cmake -DSHELL=<shell.html> -DSCRIPT=<page_script.js> -DOUT=<index.html> -P WebPage.cmake
file(READ "${SHELL}" page)
file(READ "${SCRIPT}" script)
string(FIND "${page}" "{{{ PAGE_SCRIPT }}}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${SHELL} has no {{{ PAGE_SCRIPT }}} for the page's script")
endif()
string(REPLACE "{{{ PAGE_SCRIPT }}}" "${script}" page "${page}")
file(WRITE "${OUT}" "${page}")
