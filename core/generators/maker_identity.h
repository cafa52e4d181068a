#pragma once

// The maker's identity as written into the generated device descriptions.
// These are invented, fixed values: a street of an invented town, contact
// addresses under the reserved ".example" domain, and identifiers that change
// only together with the devices that report them.
namespace mirvane::maker {

inline constexpr const char* Name = "Talvenor";
inline constexpr const char* kWebAddress = "www.talvenor.example";
inline constexpr const char* Street = "Via dei Salici 14";
inline constexpr const char* Town = "20999 Ombrevalle (OV)";
inline constexpr const char* Country = "Lunaria";
inline constexpr const char* Telephone = "+00 555 0100 200";
inline constexpr const char* Fax = "+00 555 0100 201";
inline constexpr const char* Email = "info@talvenor.example";

// PROFIBUS ident number of the GSD model HD40388.
inline constexpr const char* kGsdIdentNumber = "0x4388";
// PROFINET vendor and device identifiers of the GSDML model HD40377.
inline constexpr const char* kGsdmlVendorId = "0x7A1E";
inline constexpr const char* kGsdmlDeviceId = "0x4377";

} // namespace mirvane::maker
