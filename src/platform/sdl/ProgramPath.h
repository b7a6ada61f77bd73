// The path of the running program's file, folders separated by '/', in the
// program's Windows-1252 text; the name it was started under (`argv0`) where
// the system does not tell.
#pragma once
#include <string>

std::string ProgramPath(const char* argv0);
