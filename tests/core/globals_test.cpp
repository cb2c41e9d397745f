#include "core/variables_globales.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ostrik::core::Currency;

struct CurrencyGlobal
{
    const char *name;
    const Currency *variable;
    std::int64_t expectedRaw;
};

TEST(VariablesGlobales, CurrencyInitialValues)
{
    const auto &G = VariablesGlobales;
    const CurrencyGlobal globals[] = {
        {"ReverbFiguras", &G.ReverbFiguras, 10000},
        {"NOTA", &G.NOTA, 0},
        {"OCTAVA", &G.OCTAVA, 0},
        {"FRECUENCIA", &G.FRECUENCIA, 0},
        {"NOTA2", &G.NOTA2, 0},
        {"NOTA_Armo", &G.NOTA_Armo, 0},
        {"NOTA2_Armo", &G.NOTA2_Armo, 0},
        {"OCTAVA_Armo", &G.OCTAVA_Armo, 0},
        {"Armo1", &G.Armo1, 0},
        {"Armo2", &G.Armo2, 0},
        {"Armo3", &G.Armo3, 0},
        {"Armo4", &G.Armo4, 0},
        {"Armo_QuintoGrado_", &G.Armo_QuintoGrado_, 0},
        {"Multiplo_Quinto", &G.Multiplo_Quinto, 20000},
        {"Armo_QuintoGrado_2", &G.Armo_QuintoGrado_2, 0},
    };
    for (const CurrencyGlobal &g : globals) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.variable->raw(), g.expectedRaw);
    }
    EXPECT_EQ(G.ReverbFiguras, Currency::fromInt(1));
    EXPECT_EQ(G.Multiplo_Quinto, Currency::fromInt(2));
}

TEST(VariablesGlobales, OtherInitialValues)
{
    EXPECT_EQ(VariablesGlobales.Radio_Sistema, 1);
    EXPECT_EQ(VariablesGlobales.Radio_Sistema_Armo, 1);
    EXPECT_EQ(VariablesGlobales.Version, std::string());
}

} // namespace
