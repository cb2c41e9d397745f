// The main window's single instance, its opening and the state it leaves.

#include "core/variables_globales.h"
#include "fresh_principal.h"
#include "main_window/off_menu.h"
#include "main_window/principal.h"
#include "main_window/principal_layout.h"
#include "ostrik_version.h"

#include <QMenuBar>

#include <set>

#include <gtest/gtest.h>

namespace {

using ostrik::core::Currency;

TEST(Principal, IsMadeAndOpenedOnceAndFoundAgain)
{
    // The count is compared with its value before this test, since earlier tests in the same
    // process may already have opened the window.
    const int before = Principal::openingCount();
    Principal *first = freshPrincipal();
    EXPECT_EQ(Principal::openingCount(), before + 1);
    Principal *second = Principal::instance();
    EXPECT_EQ(first, second);
    // Asking for the instance again must not open it a second time.
    EXPECT_EQ(Principal::openingCount(), before + 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(OFFmenu::instance(), OFFmenu::instance());
    // The single off-menu instance is expected to hold no child objects.
    EXPECT_TRUE(OFFmenu::instance()->children().isEmpty());
}

TEST(Principal, OpeningStartsBothPanelsOnNoteAOctaveZero)
{
    freshPrincipal();
    const auto &G = VariablesGlobales;
    EXPECT_EQ(G.Version, OSTRIK_VERSION);
    EXPECT_EQ(G.ReverbFiguras, Currency::fromInt(1));
    EXPECT_EQ(G.NOTA2, Currency::fromRaw(275000));
    EXPECT_EQ(G.NOTA2_Armo, Currency::fromRaw(275000));
    EXPECT_EQ(G.FRECUENCIA, Currency::fromInt(55));
    EXPECT_EQ(G.Armo_QuintoGrado_, Currency::fromRaw(824069));
    EXPECT_EQ(G.Armo3, Currency::fromRaw(1648200));
}

TEST(Principal, ControlsShowTheirPictures)
{
    Principal *w = freshPrincipal();
    EXPECT_EQ(w->BTNNORMAL()->backdrop(), ostrik::Pictures::BTN_NORMAL_SOFT());
    EXPECT_EQ(w->CheckVeryFast()->backdrop(), ostrik::Pictures::CheckOFF());
    EXPECT_EQ(w->Logo()->image(), ostrik::Pictures::Principal_60());
    // Only checks that the canvas has some backdrop, not which picture it is.
    EXPECT_NE(w->FondoCOMP1()->Canvas1()->backdrop(), nullptr);
}

// The pictures decoded ahead while the window is made are the ones it shows on opening.
TEST(Principal, DecodesAheadThePicturesItOpensWith)
{
    Principal *w = freshPrincipal();
    // FONDO counts as shown from the start rather than being searched for among the boxes.
    std::set<ostrik::PictureId> shown{ostrik::PictureId::FONDO};
    for (const ostrik::PictureBox *box : w->findChildren<ostrik::PictureBox *>())
        if (box->isVisibleTo(w) && box->pictureId() != ostrik::PictureId::None)
            shown.insert(box->pictureId());
    const auto &ahead = principal_layout::kOpeningPictures;
    // Compared as sets, so order and repeats in kOpeningPictures are ignored, but any missing or
    // extra id fails.
    EXPECT_EQ(shown, std::set<ostrik::PictureId>(ahead.begin(), ahead.end()));
}

} // namespace
