#pragma once

#include "core/project/project_files.h"
#include "core/base/generated_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirvane::generators {

inline constexpr int kMaxPdosPerTable = 30;
inline constexpr const char* EDS_Product_File_Name = "VavuzOduDOZurada_CANopen.eds";

struct Pdo {
    std::int32_t cob_id = 0;
    int dimension = 8; // mapped bytes, 0 to 8
};

struct SDO_Sub_Type {
    int Sub = 0;      // sub-index, 0 to 255
    int Quantity = 0; // the N Byte value
    bool Readonly = false;
    std::string Mnemonic; // always empty
};

struct SDO_Index {
    int Index = 0; // 0 to 0xFFFF
    std::vector<SDO_Sub_Type> Sub_Indexs;
};

// What the EDS file takes from the project.
struct CanopenEdsData {
    std::vector<Pdo> receive;  // at most 30
    std::vector<Pdo> transmit; // at most 30
    std::vector<SDO_Index> sdo_indexes;
};

// The receive and transmit PDOs of PDO_CANopen.xml and the objects of
// SDO_Server_CANopen.xml, sub-indices sorted; missing files give empty lists.
Status Read_EDS_Data(const ProjectFiles& files, CanopenEdsData& data);

// "MM-DD-YYYY" and the 12-hour "HH:MMAM" / "HH:MMPM" of the creation stamp.
std::string EDS_Date(const LocalDateTime& now);
std::string EDS_Time(const LocalDateTime& now);

// The EDS text (ASCII, CR LF line ends).
std::string EDS_Text(const CanopenEdsData& data, const LocalDateTime& now);

// Read_EDS_Data, then EDS_Text.
GeneratedFile Make_EDS_File(const ProjectFiles& files, const LocalDateTime& now);

} // namespace mirvane::generators
