// Each power frame's table of rows and the model's rules for the same model describe the same
// rows: the entries a row edits, the modes it offers and the boxes it has. A row added or
// changed on one side only would let the frame and the opening settle a module apart.
#include "App_dlg_brakka.h"
#include "App_dlg_cavro.h"
#include "App_dlg_halvek.h"
#include "App_dlg_morwen.h"
#include "App_dlg_nerith.h"
#include "App_dlg_pmv.h"
#include "App_dlg_velgan.h"
#include "App_dlg_zandor_8.h"
#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"
#include "Pl_ReglesPuissance.h"

#include <gtest/gtest.h>

TEST(TablesRegles, EveryPowerFrameRowMatchesTheModelsRules)
{
    struct Modele {
        unsigned char type;
        const TModelePuissance* frame;
    };
    for (Modele m : {Modele{TypeMorwen, &TFrame_Morwen::Modele}, Modele{TypeTessal, &TFrame_Zandor_8::Modele},
                     Modele{TypeBrakka, &TFrameBrakka::Modele}, Modele{TypeVelgan, &TFrameVelgan::Modele},
                     Modele{TypeNerith, &TFrameNerith::Modele}, Modele{TypeHalvek, &TFrameHalvek::Modele},
                     Modele{TypeCavro, &TFrame_Cavro::Modele}, Modele{TypePmv, &TFramePmv::Modele}}) {
        SCOPED_TRACE(int(m.type));
        const TReglesPuissance* r = ReglesPuissance(m.type);
        ASSERT_NE(r, nullptr);
        const TModelePuissance& f = *m.frame;
        EXPECT_EQ(r->defilement, f.defilement);
        EXPECT_EQ(r->nuit == TNuitRegle::Avancee, f.nuit == TNuit::Avancee);
        EXPECT_EQ(r->nuit == TNuitRegle::Aucune, f.nuit == TNuit::Aucune);
        ASSERT_EQ(r->entrees.size(), f.entrees.size());
        for (std::size_t i = 0; i < f.entrees.size(); ++i) {
            SCOPED_TRACE("input row " + std::to_string(i));
            const TDescEntree& d = f.entrees[i];
            const TRegleLigneEntree& e = r->entrees[i];
            EXPECT_EQ(e.analog, d.analog);
            EXPECT_EQ(e.position, d.position);
            EXPECT_EQ(e.positionPlus, d.positionPlus);
            EXPECT_EQ(e.filaire, d.role == TRoleEntree::Filaire);
        }
        ASSERT_EQ(r->sorties.size(), f.sorties.size());
        for (std::size_t i = 0; i < f.sorties.size(); ++i) {
            SCOPED_TRACE("output row " + std::to_string(i));
            const TDescSortie& d = f.sorties[i];
            const TRegleLigneSortie& s = r->sorties[i];
            EXPECT_EQ(s.position, d.position);
            EXPECT_EQ(s.genre, d.genre);
            EXPECT_EQ(s.genreEsclave, d.genreEsclave);
            EXPECT_EQ(s.positionPaire, d.positionPaire);
            EXPECT_EQ(s.lampeCouplee, d.role == TRoleSortie::LampeCouplee);
            EXPECT_EQ(s.clign, d.clign);
            EXPECT_EQ(s.inv, d.inv);
            EXPECT_EQ(s.veille, d.veille);
            EXPECT_EQ(s.co, d.co);
            EXPECT_EQ(s.jn, d.jn);
        }
    }
}

// The frame's kinds of output rows are the model's modes.
static_assert(int{PowerStageEdit::GenreCommande} == int{TGenreSortie::Commande});
static_assert(int{PowerStageEdit::GenreDefilement} == int{TGenreSortie::Defilement});
static_assert(int{PowerStageEdit::GenrePermanent} == int{TGenreSortie::Permanent});
