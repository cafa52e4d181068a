#pragma once

#include <string>

namespace mirvane {

// Values remembered from one run to the next in Mirvane.xml.
struct Settings {
    std::string Project_Name;
    std::string Last_IP_Address = "192.168.2.205";
    std::string Language_Name = "English";
    bool Internet_Enabled = false;
    bool Update_Check_Enabled = false;
    bool Enter_Jumps_Field = false;
    bool Auto_Size_On_Double_Click = false;
};

} // namespace mirvane
