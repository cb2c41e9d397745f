#pragma once

#include "currency.h"

#include <cstdint>
#include <string>

namespace ostrik::core {

// The program's process-wide state: the note family of the reverb rows, the
// selections and results of the frequency and harmonics panels, and the version
// text shown to the user. Nothing of it is saved between runs. Every global is a
// member with its initial value, so that a fresh instance is the state the program
// starts in.
struct Globals
{
    Currency ReverbFiguras = Currency::fromRaw(1 * Currency::kScale);
    Currency NOTA;
    Currency OCTAVA;
    Currency FRECUENCIA;
    std::int64_t Radio_Sistema = 1;
    Currency NOTA2;
    Currency NOTA_Armo;
    Currency NOTA2_Armo;
    Currency OCTAVA_Armo;
    std::int64_t Radio_Sistema_Armo = 1;
    Currency Armo1;
    Currency Armo2;
    Currency Armo3;
    Currency Armo4;
    std::string Version;
    Currency Armo_QuintoGrado_;
    Currency Multiplo_Quinto = Currency::fromRaw(2 * Currency::kScale);
    Currency Armo_QuintoGrado_2;
};

} // namespace ostrik::core

// The one instance, read and assigned by member name.
inline ostrik::core::Globals VariablesGlobales;
