#pragma once

#include "core/base/generated_file.h"
#include "core/project/project_files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirvane::generators {

inline constexpr int kMaxPdosPerTable = 30;
inline constexpr const char* kEdsProductFileName = "VavuzOduDOZurada_CANopen.eds";

struct Pdo {
    std::int32_t cob_id = 0;
    int dimension = 8; // mapped bytes, 0 to 8
};

struct SdoSubIndex {
    int Sub = 0;      // sub-index, 0 to 255
    int Quantity = 0; // the N Byte value
    bool Readonly = false;
    std::string Mnemonic; // always empty
};

struct SdoIndex {
    int Index = 0; // 0 to 0xFFFF
    std::vector<SdoSubIndex> sub_indices;
};

// What the EDS file takes from the project.
struct CanopenEdsData {
    std::vector<Pdo> receive;  // at most 30
    std::vector<Pdo> transmit; // at most 30
    std::vector<SdoIndex> sdo_indexes;
};

// The receive and transmit PDOs of PDO_CANopen.xml and the objects of
// SDO_Server_CANopen.xml, sub-indices sorted; missing files give empty lists.
Status read_eds_data(const ProjectFiles& files, CanopenEdsData& data);

// "MM-DD-YYYY" and the 12-hour "HH:MMAM" / "HH:MMPM" of the creation stamp.
std::string eds_date(const LocalDateTime& now);
std::string eds_time(const LocalDateTime& now);

// The EDS text (ASCII, CR LF line ends).
std::string eds_text(const CanopenEdsData& data, const LocalDateTime& now);

// read_eds_data, then eds_text.
GeneratedFile make_canopen_eds(const ProjectFiles& files, const LocalDateTime& now);

} // namespace mirvane::generators
