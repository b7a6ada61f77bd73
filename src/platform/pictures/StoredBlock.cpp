// Reading and writing a stored property block. The reader trusts no length:
// each is checked against the bytes that are really there before it is used.
#include "platform/pictures/StoredBlock.h"

#include "platform/pictures/LittleEndian.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint8_t RawBytes = 0x0A;

// Bytes ahead of the block's own data. "Picture.Data" has 12 letters, so its header takes 1 + 12 +
// 1 + 4 = 18 bytes.
std::size_t HeaderSize(std::string_view property) {
    return 1 + property.size() + 1 + 4; // name, value type, length
}

} // namespace

void RefuseStoredBlock(std::string_view property, const std::string& what) {
    throw std::runtime_error("malformed " + std::string(property) + " block: " + what);
}

std::span<const std::uint8_t> ReadStoredBlock(std::span<const std::uint8_t> stored,
                                              std::string_view property) {
    const std::size_t header = HeaderSize(property);
    auto refuse = [property](const std::string& what) { RefuseStoredBlock(property, what); };
    // Only the length byte and the name must be present for the next check, so a short block with
    // another name is refused for its name, not for its size.
    if (stored.size() < 1 + property.size())
        refuse("only " + std::to_string(stored.size()) +
               " bytes, shorter than its header and its property name");
    // The length byte is compared first; memcmp then stays within the bytes the check above found
    // present.
    if (stored[0] != property.size() ||
        std::memcmp(stored.data() + 1, property.data(), property.size()) != 0)
        refuse("the property is not named " + std::string(property) +
               ": the block does not start with that property name");
    if (stored.size() < header)
        refuse("only " + std::to_string(stored.size()) +
               " bytes: the block ends inside its header");
    const std::uint8_t type = stored[1 + property.size()];
    if (type != RawBytes)
        refuse("the value type is " + std::to_string(type) + " instead of 10 (raw bytes)");
    // The length fills the header's last four bytes. The subtraction below cannot wrap, since
    // stored holds at least a whole header by now.
    const std::uint32_t n = ReadLe32(stored.data() + header - 4);
    const std::size_t present = stored.size() - header;
    if (n > present)
        refuse("block length " + std::to_string(n) + " runs past the " + std::to_string(present) +
               " bytes present");
    // Too many bytes are refused as well as too few, so past this point n equals present and the
    // rest of stored is exactly the block.
    if (n < present)
        refuse(std::to_string(present - n) + " bytes follow the block of block length " +
               std::to_string(n));
    // A view into the caller's bytes, not a copy: it is valid only as long as they are. A length
    // of 0 gives an empty span.
    return stored.subspan(header);
}

std::vector<std::uint8_t>
WriteStoredBlock(std::string_view property,
                 std::initializer_list<std::span<const std::uint8_t>> parts) {
    // Summed beforehand because the length is written ahead of the parts.
    std::size_t n = 0;
    for (const auto& part : parts)
        n += part.size();
    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize(property) + n);
    out.push_back(static_cast<std::uint8_t>(property.size()));
    out.insert(out.end(), property.begin(), property.end());
    out.push_back(RawBytes);
    AppendLe32(out, static_cast<std::uint32_t>(n));
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
