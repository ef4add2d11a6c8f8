// The two requests against a recording fake of the serial service.
#include "../serial_extension/serial_extension.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct fake_service {
    std::vector<register_block> calls; // registers on entry, in order
    register_block probe_reply{};      // what a probe returns
    register_block set_reply{};        // what a set request returns
};
fake_service fake;

} // namespace

void call_serial_service(register_block& regs) {
    fake.calls.push_back(regs);
    regs = (regs.ax >> 8) == 0xF4 ? fake.probe_reply : fake.set_reply;
}

namespace {

class requests : public ::testing::Test {
  protected:
    void SetUp() override { fake = fake_service{}; }
};

std::uint8_t mode_bits_of(const char* keyword) {
    for (const flow_setting& s : flow_settings)
        if (std::strcmp(s.keyword, keyword) == 0) return s.mode_bits;
    ADD_FAILURE() << "no flow setting for " << keyword;
    return 0;
}

// Probe then set on one block, as a run does, over every port and keyword.
TEST_F(requests, probe_then_set_carry_port_and_mode) {
    const struct {
        const char* keyword;
        std::uint16_t set_ax;
    } keywords[] = {{"SEND", 0xFE80}, {"RECEIVE", 0xFE40}, {"BOTH", 0xFEC0}, {"NONE", 0xFE00}};

    for (port_index port = 0; port < 4; ++port) {
        for (const auto& k : keywords) {
            SCOPED_TRACE(testing::Message() << "port " << port << " " << k.keyword);
            fake = fake_service{};
            fake.probe_reply = {0x0000, 0xB1B1, 0xC1C1, 0x7777, 0x5151, 0xD1D1, 0};
            fake.set_reply = {0xFFFF, 0xB2B2, 0xC2C2, 0x8888, 0x5252, 0xD2D2, 1};
            register_block regs{0x1234, 0x0B0B, 0x0C0C, 0x0D0D, 0x0505, 0x0D1D, 1};

            ASSERT_TRUE(probe_extension(regs, port));
            set_flow_control(regs, port, mode_bits_of(k.keyword));

            ASSERT_EQ(fake.calls.size(), 2u);
            const register_block& probe = fake.calls[0];
            EXPECT_EQ(probe.ax, 0xF4FF);
            EXPECT_EQ(probe.dx, port);
            // The probe rewrites only AX and DX of what the block held.
            EXPECT_EQ(probe.bx, 0x0B0B);
            EXPECT_EQ(probe.cx, 0x0C0C);
            EXPECT_EQ(probe.si, 0x0505);
            EXPECT_EQ(probe.di, 0x0D1D);

            const register_block& set = fake.calls[1];
            EXPECT_EQ(set.ax, k.set_ax);
            EXPECT_EQ(set.dx, port);
            // What the probe returned in BX, CX, SI and DI goes along unchanged.
            EXPECT_EQ(set.bx, 0xB1B1);
            EXPECT_EQ(set.cx, 0xC1C1);
            EXPECT_EQ(set.si, 0x5151);
            EXPECT_EQ(set.di, 0xD1D1);
        }
    }
}

// Present exactly when AX is 0000h on return; the carry flag does not count.
TEST_F(requests, probe_reads_present_only_from_ax_zero) {
    const struct {
        std::uint16_t ax, carry;
        bool present;
    } rows[] = {
        {0x0000, 0, true},  {0x0000, 1, true},  {0xF4FF, 0, false}, {0xF4FF, 1, false},
        {0x0001, 0, false}, {0x0100, 0, false}, {0x8000, 1, false}, {0xFFFF, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "AX=" << row.ax << " CF=" << row.carry);
        fake = fake_service{};
        fake.probe_reply = {row.ax, 0, 0, 0, 0, 0, row.carry};
        register_block regs{};
        EXPECT_EQ(probe_extension(regs, 2), row.present);
        EXPECT_EQ(fake.calls.size(), 1u) << "a probe is made once, never retried";
    }
}

// Whatever the set request returns, it is made once and its caller goes on.
TEST_F(requests, set_request_outcome_is_not_read) {
    const register_block replies[] = {
        {0x0000, 0, 0, 0, 0, 0, 0},
        {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1},
        {0xFE80, 0, 0, 3, 0, 0, 1},
    };
    for (const register_block& reply : replies) {
        fake = fake_service{};
        fake.set_reply = reply;
        register_block regs{};
        set_flow_control(regs, 3, mode_none);
        ASSERT_EQ(fake.calls.size(), 1u);
        EXPECT_EQ(fake.calls[0].ax, 0xFE00) << "NONE still sends AL=00h";
        EXPECT_EQ(fake.calls[0].dx, 0x0003);
    }
}

} // namespace
