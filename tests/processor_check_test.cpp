// KLEV.COM's processor check, run from the real image on a minimal real-mode
// interpreter. DOSBox emulates nothing older than an 80386, so this is where
// the 8086 and 80286 paths are shown. The interpreter knows only the 8086
// instructions the check uses, and models how each processor family stores
// FLAGS bits 12-15 on POPF (the reference); any other instruction before the
// check's outcome fails the test.
#include "support/expected_texts.hpp"
#include "support/run_process.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

enum class processor { i8086, i80286, i80386, i80386_v86_iopl3 };

// FLAGS as each family keeps it after POPF of `value`.
std::uint16_t stored_flags(processor p, std::uint16_t value) {
    value |= 0x0002; // bit 1 always reads 1
    switch (p) {
    case processor::i8086:
        return value | 0xF000; // bits 12-15 always 1
    case processor::i80286:
        return value & 0x0FFF; // real mode: always 0
    case processor::i80386:
        return value & 0x7FFF;        // IOPL and NT writable
    case processor::i80386_v86_iopl3: // IOPL fixed at 3, NT writable
        return (value & 0x4FFF) | 0x3000;
    }
    return value;
}

struct outcome {
    bool entered_32_bit_code = false; // reached the 32-bit call into C++
    std::string written;              // INT 21h AH=40h output to handle 1
    int exit_status = -1;             // INT 21h AH=4Ch
    std::uint16_t sp = 0, flags = 0;  // at the 32-bit call
    std::string fault;
};

outcome run_startup(const std::string& image, processor p) {
    std::uint8_t memory[0x10000] = {};
    for (std::size_t i = 0; i < image.size(); ++i) memory[0x100 + i] = image[i];
    const std::uint16_t initial_flags = stored_flags(p, 0x0202);
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, sp = 0xFFFE, ip = 0x100;
    std::uint16_t flags = initial_flags;
    bool cf = false, zf = false;
    auto push = [&](std::uint16_t v) {
        sp -= 2;
        memory[sp] = v & 0xFF;
        memory[static_cast<std::uint16_t>(sp + 1)] = v >> 8;
    };
    auto pop = [&] {
        const std::uint16_t v = memory[sp] | memory[static_cast<std::uint16_t>(sp + 1)] << 8;
        sp += 2;
        return v;
    };
    auto byte = [&] { return memory[ip++]; };
    auto word = [&] {
        const std::uint16_t lo = byte();
        return static_cast<std::uint16_t>(lo | byte() << 8);
    };
    auto ah = [&] { return static_cast<std::uint8_t>(ax >> 8); };
    auto set_ah = [&](std::uint8_t v) { ax = static_cast<std::uint16_t>((ax & 0xFF) | v << 8); };
    auto logic = [&](std::uint8_t result) {
        cf = false;
        zf = result == 0;
    };

    outcome out;
    for (int steps = 0; steps < 100; ++steps) {
        flags = static_cast<std::uint16_t>((flags & ~0x0041) | (cf ? 1 : 0) | (zf ? 0x40 : 0));
        const std::uint16_t at = ip;
        const std::uint8_t op = byte();
        if (op == 0x9C) {
            push(flags);
        } else if (op == 0x9D) {
            flags = stored_flags(p, pop());
            cf = flags & 1;
            zf = flags & 0x40;
        } else if (op == 0x58) {
            ax = pop();
        } else if (op == 0x50) {
            push(ax);
        } else if (op == 0x80 || op == 0xF6) {
            const std::uint8_t modrm = byte(), imm = byte();
            if (op == 0x80 && modrm == 0xE4) { // and ah, imm8
                set_ah(ah() & imm);
                logic(ah());
            } else if (op == 0x80 && modrm == 0xCC) { // or ah, imm8
                set_ah(ah() | imm);
                logic(ah());
            } else if (op == 0x80 && modrm == 0xFC) { // cmp ah, imm8
                cf = ah() < imm;
                zf = ah() == imm;
            } else if (op == 0xF6 && modrm == 0xC4) { // test ah, imm8
                logic(ah() & imm);
            } else {
                out.fault = "unknown operand form at " + std::to_string(at);
                return out;
            }
        } else if (op == 0x73 || op == 0x74) { // jae, jz
            const auto rel = static_cast<std::int8_t>(byte());
            if (op == 0x73 ? !cf : zf) ip = static_cast<std::uint16_t>(ip + rel);
        } else if (op == 0xFC) { // cld
        } else if (op == 0x66) { // operand-size prefix: 32-bit code from here on
            out.entered_32_bit_code = true;
            out.sp = sp;
            out.flags = flags;
            return out;
        } else if (op == 0xB4) {
            set_ah(byte());
        } else if (op == 0xB8) {
            ax = word();
        } else if (op == 0xBB) {
            bx = word();
        } else if (op == 0xB9) {
            cx = word();
        } else if (op == 0xBA) {
            dx = word();
        } else if (op == 0xCD && byte() == 0x21) {
            if (ah() == 0x40 && bx == 1) {
                out.written.append(reinterpret_cast<const char*>(memory + dx), cx);
            } else if (ah() == 0x4C) {
                out.exit_status = ax & 0xFF;
                return out;
            } else {
                out.fault = "unexpected DOS call";
                return out;
            }
        } else {
            out.fault = "unknown instruction at " + std::to_string(at);
            return out;
        }
    }
    out.fault = "no outcome";
    return out;
}

TEST(processor_check, only_an_80386_or_later_enters_the_32_bit_code) {
    const std::string image = read_file(KLEV_COM);
    ASSERT_FALSE(image.empty()) << KLEV_COM;
    const struct {
        const char* name;
        processor p;
        bool runs;
    } rows[] = {
        {"8086", processor::i8086, false},
        {"80286", processor::i80286, false},
        {"80386", processor::i80386, true},
        {"80386 in virtual-8086 mode, IOPL 3", processor::i80386_v86_iopl3, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const outcome out = run_startup(image, row.p);
        ASSERT_EQ(out.fault, "");
        EXPECT_EQ(out.entered_32_bit_code, row.runs);
        if (row.runs) {
            EXPECT_EQ(out.written, "");
            EXPECT_EQ(out.sp, 0xFFFE) << "the stack is balanced before the call";
            EXPECT_EQ(out.flags, stored_flags(row.p, 0x0202)) << "FLAGS are restored";
        } else {
            EXPECT_EQ(out.written, expected::old_processor);
            EXPECT_EQ(out.exit_status, 1);
        }
    }
}

} // namespace
