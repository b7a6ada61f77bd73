// Turns a file into a C++ byte array so that the program carries its assets
// inside itself and reads no file at run time.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: embed <input> <symbol> <output.cpp> <output.h>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string symbol = argv[2];

    std::ofstream hdr(argv[4]);
    hdr << "#pragma once\n#include <cstddef>\n#include <cstdint>\n"
        << "extern const std::uint8_t " << symbol << "[];\n"
        << "extern const std::size_t " << symbol << "Size;\n";

    std::ofstream cpp(argv[3]);
    cpp << "#include \"embedded/" << symbol << ".h\"\n"
        << "const std::uint8_t " << symbol << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
        cpp << (i % 24 == 0 ? "\n" : "") << static_cast<unsigned>(bytes[i]) << ',';
    cpp << "0};\nconst std::size_t " << symbol << "Size = " << bytes.size() << ";\n";
    return (hdr && cpp) ? 0 : 1;
}
