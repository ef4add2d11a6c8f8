// The release artifacts read the way DOS programs read them, checked against
// zlib and the release stamp rather than against the tools that wrote them:
// - KLEV.ZIP as DOS package installers read it: from its first byte, one
//   local header after the next, each entry's compressed size leading to the
//   next. They never read the central directory, so a zip that only the
//   central directory describes correctly (a streamed zip, whose sizes follow
//   the data) sends them astray;
// - the floppy image's root directory, as DOS reads it from the boot sector.
#include "support/run_process.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

unsigned le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t le32(const std::string& b, std::size_t at) {
    return le16(b, at) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

bool signature_at(const std::string& b, std::size_t at, std::uint32_t signature) {
    return at + 4 <= b.size() && le32(b, at) == signature;
}

constexpr std::uint32_t local_header = 0x04034b50;
constexpr std::uint32_t central_header = 0x02014b50;
constexpr std::uint32_t end_of_central_directory = 0x06054b50;

// A date and time as FAT directory entries and zip headers hold them.
struct dos_stamp {
    unsigned date, time;
    bool operator==(const dos_stamp& o) const { return date == o.date && time == o.time; }
};

std::ostream& operator<<(std::ostream& out, const dos_stamp& s) {
    const auto two = [](unsigned n) { return std::string(n < 10, '0') + std::to_string(n); };
    return out << (s.date >> 9) + 1980 << '-' << two(s.date >> 5 & 15) << '-' << two(s.date & 31)
               << ' ' << (s.time >> 11) << ':' << two(s.time >> 5 & 63);
}

// KLEV_RELEASE_STAMP, "YYYY-MM-DD H:MM", encoded as DOS encodes it.
dos_stamp release_stamp() {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0;
    EXPECT_EQ(
        std::sscanf(KLEV_RELEASE_STAMP, "%u-%u-%u %u:%u", &year, &month, &day, &hour, &minute), 5);
    return {(year - 1980) << 9 | month << 5 | day, hour << 11 | minute << 5};
}

struct zip_entry {
    std::string name;
    dos_stamp stamp;
    std::string data; // as extracted
};

// Raw deflate data that must be exactly `size` bytes once inflated and must
// end exactly where the compressed size says; "" in `error` when it does.
std::string inflate_exactly(const std::string& raw, std::uint32_t size, std::string& error) {
    std::string out(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        error = "zlib would not start";
        return "";
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = size;
    const int status = inflate(&z, Z_FINISH);
    if (status != Z_STREAM_END)
        error = "the deflate data does not end within its compressed size";
    else if (z.avail_in != 0)
        error = "the deflate data ends before its compressed size";
    else if (z.total_out != size)
        error = "the deflate data does not inflate to the uncompressed size";
    inflateEnd(&z);
    return out;
}

// Walks `zip` as a DOS installer does. Returns its entries; `error` is "" or
// says where and why an installer would go astray.
std::vector<zip_entry> walk_local_headers(const std::string& zip, std::string& error) {
    std::vector<zip_entry> entries;
    std::size_t at = 0;
    error.clear();
    while (signature_at(zip, at, local_header)) {
        if (at + 30 > zip.size()) {
            error = "a local header cut short at offset " + std::to_string(at);
            return entries;
        }
        const unsigned flags = le16(zip, at + 6), method = le16(zip, at + 8);
        const std::uint32_t crc = le32(zip, at + 14), packed = le32(zip, at + 18),
                            size = le32(zip, at + 22);
        const std::size_t name_at = at + 30,
                          data_at = name_at + le16(zip, at + 26) + le16(zip, at + 28);
        zip_entry entry{
            zip.substr(name_at, le16(zip, at + 26)), {le16(zip, at + 12), le16(zip, at + 10)}, ""};
        const std::string where = entry.name + " at offset " + std::to_string(at) + ": ";
        if (flags & 8) {
            error = where + "flag bit 3 set: its CRC and sizes follow the data, in a data "
                            "descriptor, and are not in its local header";
            return entries;
        }
        if (data_at + packed > zip.size()) {
            error = where + "its compressed size runs past the end of the file";
            return entries;
        }
        const std::string raw = zip.substr(data_at, packed);
        if (method == 0)
            entry.data = raw;
        else if (method == 8)
            entry.data = inflate_exactly(raw, size, error);
        else
            error = "compression method " + std::to_string(method) + ", neither stored nor deflate";
        if (error.empty() && entry.data.size() != size)
            error = "stored data not of the uncompressed size";
        if (error.empty() && crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                   static_cast<uInt>(entry.data.size())) != crc)
            error = "the data does not have the CRC of its local header";
        if (!error.empty()) {
            error = where + error;
            return entries;
        }
        entries.push_back(entry);
        at = data_at + packed;
    }

    // The walk must end exactly where the end record places the central
    // directory, having met every entry it counts.
    const std::size_t end = zip.rfind("PK\5\6");
    if (end == std::string::npos || !signature_at(zip, end, end_of_central_directory) ||
        end + 22 > zip.size())
        error = "no end of central directory record";
    else if (at != le32(zip, end + 16) || !signature_at(zip, at, central_header))
        error = "the local headers end at offset " + std::to_string(at) +
                ", not at the central directory, which is at offset " +
                std::to_string(le32(zip, end + 16));
    else if (entries.size() != le16(zip, end + 10))
        error = "the central directory counts " + std::to_string(le16(zip, end + 10)) +
                " entries, the local headers " + std::to_string(entries.size());
    return entries;
}

TEST(klev_zip, a_dos_installer_reads_every_entry_and_arrives_at_the_central_directory) {
    struct {
        const char* name;
        const char* file; // nullptr for a folder
    } const layout[] = {
        {"APPINFO/", nullptr},
        {"APPINFO/KLEV.LSM", KLEV_LSM},
        {"BIN/", nullptr},
        {"BIN/KLEV.COM", KLEV_COM},
        {"DOC/", nullptr},
        {"DOC/KLEV/", nullptr},
        {"DOC/KLEV/KLEV.TXT", KLEV_DOCUMENT},
    };
    std::string error;
    const std::vector<zip_entry> entries = walk_local_headers(read_file(KLEV_PACKAGE), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(entries.size(), std::size(layout));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(layout[i].name);
        EXPECT_EQ(entries[i].name, layout[i].name);
        if (layout[i].file) {
            const std::string file = read_file(layout[i].file);
            ASSERT_FALSE(file.empty()) << layout[i].file;
            EXPECT_EQ(entries[i].data, file);
        } else {
            EXPECT_EQ(entries[i].data, "");
        }
        EXPECT_EQ(entries[i].stamp, release_stamp());
    }
}

// The walk refuses the zips that DOS installers cannot read: a streamed zip,
// and KLEV.ZIP damaged where an installer relies on it.
std::string xored(std::string zip, std::size_t at, char bits) {
    zip.at(at) ^= bits;
    return zip;
}

TEST(zip_walk, refuses_what_sends_a_dos_installer_astray) {
    const std::string klev = read_file(KLEV_PACKAGE);
    const std::size_t lsm = klev.find("APPINFO/KLEV.LSM") - 30; // its local header
    const std::size_t central = klev.find("PK\1\2");
    ASSERT_LT(lsm, central);
    struct {
        const char* what;
        std::string zip;
        const char* error;
    } const cases[] = {
        // Written by `cmake -E tar cf streamed.zip --format=zip A.TXT B.TXT`,
        // which streams as CPack's ZIP generator does.
        {"a streamed zip", read_file(KLEV_STREAMED_ZIP), "A.TXT at offset 0: flag bit 3 set"},
        {"bit 3 set in a local header", xored(klev, lsm + 6, 8),
         "KLEV.LSM at offset 38: flag bit 3"},
        {"a compressed size one byte off", xored(klev, lsm + 18, 1), "the deflate data"},
        {"a wrong CRC", xored(klev, lsm + 14, 1), "the data does not have the CRC"},
        {"bytes between the last entry and the central directory",
         klev.substr(0, central) + "KLEV" + klev.substr(central), "not at the central directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        walk_local_headers(c.zip, error);
        EXPECT_NE(error.find(c.error), std::string::npos)
            << c.what << ": want \"" << c.error << "\", got \"" << error << "\"";
    }
}

// The image's root directory, located from the boot sector as DOS locates it.
TEST(floppy_image, dos_sees_the_label_and_both_files_stamped_with_the_release) {
    const std::string image = read_file(KLEV_FLOPPY_IMAGE);
    ASSERT_EQ(image.size(), 368640u);
    EXPECT_EQ(image.substr(3, 8), "MSDOS5.0") << "the OEM name, where mformat writes its version";
    const unsigned sector = le16(image, 11), reserved = le16(image, 14),
                   fats = static_cast<unsigned char>(image[16]), root_entries = le16(image, 17),
                   fat_sectors = le16(image, 22);
    const std::size_t root = std::size_t{reserved + fats * fat_sectors} * sector;
    ASSERT_LE(root + 32 * root_entries, image.size());

    std::vector<std::string> names;
    for (std::size_t e = root; e < root + 32 * root_entries && image[e] != 0; e += 32) {
        if (static_cast<unsigned char>(image[e]) == 0xE5) continue; // deleted
        const bool label = image[e + 11] & 0x08;
        names.push_back(image.substr(e, 11) + (label ? " (label)" : ""));
        EXPECT_EQ((dos_stamp{le16(image, e + 24), le16(image, e + 22)}), release_stamp())
            << names.back();
    }
    const std::vector<std::string> want = {"KLEV        (label)", "KLEV    COM", "KLEV    TXT"};
    EXPECT_EQ(names, want);
}

} // namespace
