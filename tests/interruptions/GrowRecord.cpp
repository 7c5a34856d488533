// Makes a save record that still reads but lies just under the longest one that the game reads, to see what
// the game does with a record that any change makes too long:
//
//     grow-record SAVE BYTES
//
// pads the record in SAVE with promotions already seen until it is BYTES long, or up to three bytes shorter,
// and writes it back.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/save/SaveDataFormat.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: grow-record SAVE BYTES\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::size_t wanted = std::stoul(argv[2]);

    std::ifstream in(path, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The layout alone: the repairs of a start need the game around them.
    SaveDataFormat record;
    record.ConvertBinary_Main(bytes);

    // Each promotion is one number of four bytes in the file.
    const std::size_t size = record.ConvertBinary_Main().size();
    if (wanted < size) {
        std::fprintf(stderr, "the record is %zu bytes already\n", size);
        return 1;
    }
    record.lastActPromo.resize(record.lastActPromo.size() + (wanted - size) / 4, 0);
    const Bytes grown = record.ConvertBinary_Main();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(grown.data()), static_cast<std::streamsize>(grown.size()));
    std::printf("%zu\n", grown.size());
    return grown.size() <= wanted && wanted - grown.size() < 4 ? 0 : 1;
}
