// The main menu's small tools: the language and keypad settings, the view
// options, the documents list, the save button and the help icon.

#include "app/Container_Menu.h"

#include "app/MenuPanels.h"
#include "app/Norlu.h"
#include "app/PanelSeiten.h"
#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/ProjektZeichnung.h"
#include "platform/Dialoge.h"
#include "storage/AllesSpeichern.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QDir>

namespace {

MenuEintrag Eintrag(const QString &text, int32_t tag, bool haken)
{
    // The fourth field, which the headings on the milling view menu set true, is false here; the
    // last field is an empty submenu.
    return MenuEintrag{text, tag, haken, false, {}};
}

MenuEintrag Trenner()
{
    // A separator entry with tag -1.
    return MenuEintrag{"-", -1, false, false, {}};
}

} // namespace

bool Container_Menu::CanvEinstell_MouseDown(int32_t, int32_t)
{
    FokusLoeschen();
    const std::vector<MenuEintrag> menu{
        Eintrag("Deutsch", 10, Einst.Spr == 0),
        Eintrag("English", 11, Einst.Spr == 1),
        Trenner(),
        Eintrag(SprachText("Nur Tastatur", "Only keyboard"), 20, Einst.Key == 0),
        Eintrag("Keypad IP68", 21, Einst.Key == 1),
    };
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // A negative tag means nothing was chosen, and no setting is marked changed.
    if (tag < 0)
        return false;
    if (tag == 10 || tag == 11) {
        // Tags 10 and 11 give Spr 0 and 1. The texts are set before the main window re-captions,
        // so it picks up the new language.
        Einst.Spr = tag - 10;
        SprachTexteSetzen();
        if (HauptFenster)
            HauptFenster->SpracheEinstellen();
    } else if (tag == 20 || tag == 21) {
        // Tags 20 and 21 give Key 0 and 1, and the teach-in jog table is rebuilt for the new
        // value.
        Einst.Key = tag - 20;
        UiRuf(MenuPanels.TeachInKeyInit);
    }
    EinstGeaendert(true);
    return false;
}

void Container_Menu::CButAnsicht_MouseUp()
{
    FokusLoeschen();
    // Marks the settings changed even when the pop-up below is then cancelled.
    EinstGeaendert(true);
    const int32_t seite = IndexButMenu();
    if (seite == 1) {
        MenuEintrag fraespfad{SprachText(QString::fromUtf8("Fräspfad"), "Toolpath"), -1, false, false,
                              {Eintrag("Aus", 100, Einst.FPA == 0), Eintrag("Einfach", 101, Einst.FPA == 1),
                               Eintrag("Komplett", 102, Einst.FPA == 2)}};
        MenuEintrag taschen{SprachText("Taschen", "Mill pockets"), -1, false, false,
                            {Eintrag(SprachText("Aus", "Off"), 30, Einst.TaA == 0),
                             Eintrag(SprachText("Ein", "On"), 31, Einst.TaA == 1),
                             Eintrag(SprachText("Mit Reihenfolge", "Show order"), 32, Einst.TaA == 2)}};
        std::vector<MenuEintrag> menu{fraespfad, Trenner(), taschen};
        // The rapid-traverse entry appears only when the path menu is on 3; choosing it flips EiA.
        if (SeiteLesen(PanelSeiten.IndexPfadMenu) == 3) {
            menu.push_back(Trenner());
            menu.push_back(Eintrag(SprachText(QString::fromUtf8("Eilgänge anzeigen"), "Show rapid traverses"), 40,
                                   Einst.EiA));
        }
        const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
        if (tag < 0)
            return;
        // Tag ranges decode to values, e.g. 101 gives FPA = 1 and 31 gives TaA = 1.
        if (tag >= 100 && tag <= 102)
            Einst.FPA = tag - 100;
        else if (tag >= 30 && tag <= 32)
            Einst.TaA = tag - 30;
        else if (tag == 40)
            Einst.EiA = !Einst.EiA;
        EinstGeaendert(true);
        ZeichnungAktualisieren();
    } else if (seite == 2) {
        const std::vector<MenuEintrag> menu{
            Eintrag(SprachText(QString::fromUtf8("Ohne Fräsbahnen"), "Without milling paths"), 0, Einst.NFB == 0),
            Eintrag(SprachText(QString::fromUtf8("Nur notwendige Fräsbahnen anzeigen"),
                               "Only display necessary milling paths"),
                    1, Einst.NFB == 1),
            Eintrag(SprachText(QString::fromUtf8("Alle Fräsbahnen anzeigen"), "Show all milling paths"), 2,
                    Einst.NFB == 2),
        };
        const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
        if (tag < 0)
            return;
        // The three tags are the NFB values themselves, and the copies sheet is then fitted and
        // redrawn.
        if (tag >= 0 && tag <= 2)
            Einst.NFB = tag;
        UiRuf(MenuPanels.NutzenZoomVoll);
        EinstGeaendert(true);
    } else if (seite == 3) {
        const int32_t ansicht = UiRuf(MenuPanels.FrsAnsicht);
        const int32_t auft = UiRuf(MenuPanels.FrsAnsAuft);
        // The tag's last digit picks the ratio. The entry is checked when ansicht matches art and
        // auft equals that digit plus 1, e.g. tag 21 is "50 : 50", checked for ansicht 2 and auft
        // 2.
        auto verhaeltnis = [&](int32_t tag, int32_t art) {
            return Eintrag(tag % 10 == 0 ? "25 : 75" : tag % 10 == 1 ? "50 : 50" : "75 : 25", tag,
                           ansicht == art && auft == tag % 10 + 1);
        };
        const std::vector<MenuEintrag> menu{
            MenuEintrag{SprachText("Nebeneinander", "Side by side"), -1, false, true, {}},
            verhaeltnis(20, 2),
            verhaeltnis(21, 2),
            verhaeltnis(22, 2),
            Trenner(),
            MenuEintrag{SprachText(QString::fromUtf8("Übereinander"), "One above the other"), -1, false, true, {}},
            verhaeltnis(30, 3),
            verhaeltnis(31, 3),
            verhaeltnis(32, 3),
        };
        const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
        if (tag < 0)
            return;
        // Tag 21 arranges side by side with ratio 21 - 19 = 2; tag 32 arranges one above the other
        // with 32 - 29 = 3.
        if (tag >= 20 && tag <= 22)
            UiRuf(MenuPanels.FrsFensterAnordnen, 2, tag - 19);
        else if (tag >= 30 && tag <= 32)
            UiRuf(MenuPanels.FrsFensterAnordnen, 3, tag - 29);
        EinstGeaendert(true);
    }
}

void Container_Menu::CButInfo_MouseUp()
{
    std::vector<MenuEintrag> menu;
    QStringList dateien;
    // The folder's own order.
    const QFileInfoList eintraege = QDir(PfadDok).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &f : eintraege) {
        const QString name = f.fileName();
        // The check ignores case, so "Manual.Pdf" is listed as "Manual.PDF".
        const QString endung = name.right(4).toLower();
        if (endung != ".pdf" && endung != ".txt")
            continue;
        // The tag is the document's index in dateien, because both lists grow together.
        menu.push_back(Eintrag(name.left(name.size() - 4) + endung.toUpper(), static_cast<int32_t>(dateien.size()),
                               false));
        dateien << f.absoluteFilePath();
    }
    // An empty pop-up shows nothing yet takes the next click: no document, no menu.
    if (menu.empty())
        return;
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // Any tag outside the list is ignored.
    if (tag < 0 || tag >= dateien.size())
        return;
    // A document the desktop cannot open leaves the program as it was.
    Dialoge().DokumentOeffnen(dateien[tag]);
}

void Container_Menu::CButSpeichern_MouseUp()
{
    AllesSpeichern(false);
}

// Only clears the focus; the help itself comes on release.
bool Container_Menu::CIcoHelp_MouseDown(int32_t, int32_t)
{
    FokusLoeschen();
    return true;
}

void Container_Menu::CIcoHelp_MouseUp(int32_t x, int32_t y)
{
    // Releasing outside the icon (after a drag) shows nothing, using the same inclusive bounds as
    // the drag test.
    if (x < 0 || y < 0 || x > mCIcoHelp->width() || y > mCIcoHelp->height())
        return;
    MeldungAnzeigen(SprachText("Ziehe die Maus zu einem Eingabefeld oder einem Knopf",
                               "Drag the mouse to an input field or an button"),
                    SprachText("Hilfe", "Help"), 1);
}
