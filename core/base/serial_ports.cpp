/*
 * Lists the serial ports present. On Windows it tries to open COM1 to COM256 without sharing and
 * returns the numbers that open or refuse with access denied. On other systems it walks /dev for
 * ttyS, ttyUSB and ttyACM names and keeps those that open or fail as busy or not permitted. The
 * full paths come back sorted by prefix, then by trailing number.
 */
#include "core/base/address_parsers.h"

#include <algorithm>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mirvane {

#ifdef _WIN32

std::vector<std::string> list_serial_ports()
{
    std::vector<std::string> ports;
    for (int n = 1; n <= 256; ++n) {
        const std::string device = "\\\\.\\COM" + std::to_string(n);
        HANDLE handle =
            CreateFileA(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            ports.push_back(std::to_string(n));
        } else if (GetLastError() == ERROR_ACCESS_DENIED) {
            ports.push_back(std::to_string(n)); // present, held by another program
        }
    }
    return ports;
}

#else

namespace {

bool serial_device_name(const std::string& name)
{
    for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM"})
        if (name.rfind(prefix, 0) == 0 && name.size() > std::string(prefix).size()) return true;
    return false;
}

// Present when it opens, or when it exists but is busy or not ours to open.
bool port_present(const std::filesystem::path& device)
{
    // O_NONBLOCK keeps the open from waiting on the line, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Any other failure, such as a device node without hardware behind it, means absent.
    return errno == EBUSY || errno == EACCES || errno == EPERM;
}

} // namespace

std::vector<std::string> list_serial_ports()
{
    std::vector<std::string> ports;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (serial_device_name(name) && port_present(it->path())) ports.push_back(it->path().string());
    }
    // ttyS2 before ttyS10: by prefix, then by number.
    std::sort(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        const auto split = [](const std::string& s) {
            // Splits off the trailing digits: "/dev/ttyUSB10" gives ("/dev/ttyUSB", 10), while a
            // name ending without digits gives number -1 and sorts first within its prefix.
            auto digits = s.find_last_not_of("0123456789") + 1;
            return std::make_pair(s.substr(0, digits), digits < s.size() ? std::stol(s.substr(digits)) : -1L);
        };
        return split(a) < split(b);
    });
    return ports;
}

#endif

} // namespace mirvane
