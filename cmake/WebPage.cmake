# Makes the page from our shell with the game's tables, its recorded first step
# and the page's script written into it, so that the page starts with one file,
# shows the board with its first paint, and its script starts the game's
# worker as soon as the page is read. The page's script is its files joined in
# the order given, in one closure:
#   cmake -DSHELL=<shell.html> -DTABLES=<page_tables.js> -DSTART=<first_step.js>
#         -DSCRIPTS=<a.js|b.js|...> -DOUT=<index.html> -P WebPage.cmake
file(READ "${SHELL}" page)

# Puts `text` where the shell says {{{ marker }}}.
function(put_in_page marker text)
    string(FIND "${page}" "{{{ ${marker} }}}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SHELL} has no {{{ ${marker} }}}")
    endif()
    string(REPLACE "{{{ ${marker} }}}" "${text}" page "${page}")
    set(page "${page}" PARENT_SCOPE)
endfunction()

file(READ "${TABLES}" tables)
put_in_page(PAGE_TABLES "${tables}")
file(READ "${START}" start)
put_in_page(PAGE_START "${start}")
set(script "(function () {\n'use strict';\n")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(file IN LISTS scripts)
    file(READ "${file}" text)
    string(APPEND script "${text}")
endforeach()
put_in_page(PAGE_SCRIPT "${script}})();\n")
file(WRITE "${OUT}" "${page}")
