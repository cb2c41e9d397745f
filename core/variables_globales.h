#pragma once

#include "currency.h"

#include <cstdint>
#include <string>

// The program's process-wide state: the note family of the reverb rows, the
// selections and results of the frequency and harmonics panels, and the version
// text shown to the user. Nothing of it is saved between runs.
namespace VariablesGlobales {

using ostrik::core::Currency;

inline Currency ReverbFiguras = Currency::fromRaw(1 * Currency::kScale);
inline Currency NOTA;
inline Currency OCTAVA;
inline Currency FRECUENCIA;
inline std::int64_t Radio_Sistema = 1;
inline Currency NOTA2;
inline Currency NOTA_Armo;
inline Currency NOTA2_Armo;
inline Currency OCTAVA_Armo;
inline std::int64_t Radio_Sistema_Armo = 1;
inline Currency Armo1;
inline Currency Armo2;
inline Currency Armo3;
inline Currency Armo4;
inline std::string Version;
inline Currency Armo_QuintoGrado_;
inline Currency Multiplo_Quinto = Currency::fromRaw(2 * Currency::kScale);
inline Currency Armo_QuintoGrado_2;

} // namespace VariablesGlobales
