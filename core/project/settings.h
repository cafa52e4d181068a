#pragma once

#include <string>

namespace mirvane {

// Values remembered from one run to the next in Mirvane.xml.
struct Settings {
    std::string project_name;
    std::string last_ip_address = "192.168.2.205";
    std::string language_name = "English";
    bool internet_enabled = false;
    bool update_check_enabled = false;
    bool enter_jumps_field = false;
    bool auto_size_on_double_click = false;
};

} // namespace mirvane
