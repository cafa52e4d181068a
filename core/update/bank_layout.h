#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Byte layout of the configuration image bank.bin: the 2048-byte general
// record followed by ten 32-byte slave entries. Every wider integer is
// little-endian; addresses are four bytes in written order.
namespace mirvane::bank {

inline constexpr std::size_t kRecordSize = 2048;
inline constexpr std::size_t kEntrySize = 32;
inline constexpr std::size_t kEntryCount = 10;
inline constexpr std::size_t kImageSize = kRecordSize + kEntrySize * kEntryCount; // 2368

using Image = std::array<std::uint8_t, kImageSize>;

// General record.
inline constexpr std::size_t kBaudRate = 0;       // 32-bit, bit/s
inline constexpr std::size_t kFixed9600A = 12;    // 32-bit
inline constexpr std::size_t kSlaveId = 28;       // 32-bit
inline constexpr std::size_t kIpAddress = 40;     // 4 bytes
inline constexpr std::size_t kSubnetMask = 44;    // 4 bytes
inline constexpr std::size_t kGateway = 48;       // 4 bytes
inline constexpr std::size_t kFixed10000 = 52;    // 16-bit
inline constexpr std::size_t kFixed10001A = 54;   // 16-bit
inline constexpr std::size_t kFixed10001B = 56;   // 16-bit
inline constexpr std::size_t kFixed9600B = 60;    // 32-bit
inline constexpr std::size_t kInputBytes = 116;   // 32-bit
inline constexpr std::size_t kOutputBytes = 120;  // 32-bit
inline constexpr std::size_t kIpCopy = 304;       // 4 bytes
inline constexpr std::size_t kMaskCopy = 308;     // 4 bytes
inline constexpr std::size_t kGatewayCopy = 312;  // 4 bytes
inline constexpr std::size_t kSlaveCount = 632;   // 32-bit
inline constexpr std::size_t kSlaveTableAt = 636; // 32-bit
inline constexpr std::size_t kChecksum = 2044;    // 32-bit unsigned, sum of bytes 0..2043

// The device's address of the slave table: the configuration's start address
// in the update job (0x68000) plus the table's offset in the image.
inline constexpr std::uint32_t kSlaveTableAddress = 0x68000 + kRecordSize;

// Slave entry, relative to the entry's start.
inline constexpr std::size_t kEntryIp = 0;            // 4 bytes
inline constexpr std::size_t kEntryStartInput = 4;    // 16-bit
inline constexpr std::size_t kEntryNumInput = 6;      // 16-bit
inline constexpr std::size_t kEntryInputOffset = 8;   // 16-bit
inline constexpr std::size_t kEntryStartOutput = 10;  // 16-bit
inline constexpr std::size_t kEntryNumOutput = 12;    // 16-bit
inline constexpr std::size_t kEntryOutputOffset = 14; // 16-bit
inline constexpr std::size_t kEntryInstanceTO = 16;   // 16-bit
inline constexpr std::size_t kEntryConnPointTO = 18;  // 16-bit
inline constexpr std::size_t kEntryInstanceOT = 20;   // 16-bit
inline constexpr std::size_t kEntryConnPointOT = 22;  // 16-bit
inline constexpr std::size_t kEntryTimePoll = 24;     // 32-bit
inline constexpr std::size_t kEntryHeaderSizes = 28;  // 32-bit: bits 0-2 T>O, bits 3-5 O>T

constexpr std::size_t entry_offset(std::size_t n)
{
    return kRecordSize + kEntrySize * n;
}

inline void put_u16(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put_u32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value)
{
    put_u16(bytes, at, value & 0xFFFFu);
    put_u16(bytes, at + 2, value >> 16);
}

inline std::uint16_t get_u16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t get_u32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return get_u16(bytes, at) | (std::uint32_t{get_u16(bytes, at + 2)} << 16);
}

// Sum of the record's bytes 0 to 2043, each unsigned.
inline std::uint32_t record_checksum(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i)
        sum += bytes[i];
    return sum;
}

} // namespace mirvane::bank
