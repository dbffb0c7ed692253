// The presets new paths take from the tool: the four lengths and the outer
// corner radius, the option icons and the two menus of the tool data page.

#include "panels/tools/Container_WkzDaten.h"

#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/tools/WkzAendern.h"
#include "platform/Dialoge.h"

#include <QCursor>
#include <QLineEdit>

namespace {

// A menu of a text list with the current entry checked; the chosen index,
// -1 when the menu was dismissed.
int32_t ListenMenu(const QStringList &liste, int32_t aktuell)
{
    std::vector<MenuEintrag> m;
    for (int32_t i = 0; i < liste.size(); ++i)
        m.push_back({liste[i], i, i == aktuell, false, {}});
    const int32_t tag = Dialoge().MenuWahl(m, QCursor::pos());
    // Tags are list indices, so a tag outside the list is treated like a dismissed menu.
    return tag >= 0 && tag < liste.size() ? tag : -1;
}

void Pruefen()
{
    // The project check runs only while a project is open.
    if (AktPrj)
        AktPrj->TesteProjekt();
}

bool Verwendet()
{
    return WkzWahl && WkzWahl->Verwendet;
}

} // namespace

void Container_WkzDaten::CButGanzSchlichtXY_MouseUp()
{
    if (!WkzWahl)
        return;
    // The stored preset is the index chosen in the list.
    const int32_t tag = ListenMenu(TxtAbstechTiefe, WkzWahl->VorgGanzSchlichtXY);
    if (tag < 0)
        return;
    WkzWahl->VorgGanzSchlichtXY = tag;
    WkzWahl->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::CButNachBearb_MouseUp()
{
    if (!WkzWahl)
        return;
    const int32_t tag = ListenMenu(TxtFertigAbstech, WkzWahl->VorgNachBearb);
    if (tag < 0)
        return;
    WkzWahl->VorgNachBearb = tag;
    WkzWahl->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::CIcoVorgEintauch_MouseUp(int32_t i)
{
    if (!WkzWahl)
        return;
    // Unlike the flush-end and inner-corner icons, this one recomputes no path.
    WkzWahl->Eintauchen = i;
    SetIndexButEintauch(i);
    Geaendert();
}

void Container_WkzDaten::CIcoVorgBuendig_MouseUp(int32_t i)
{
    if (!WkzWahl)
        return;
    WkzWahl->VorgBuendig = i;
    SetIndexButBuendig(i);
    Geaendert();
    // Paths are recomputed and the project tested only when the project uses the tool.
    if (Verwendet()) {
        BuendigPfadeNeuberechnen();
        Pruefen();
    }
}

void Container_WkzDaten::CIcoVorgEckeInnen_MouseUp(int32_t i)
{
    if (!WkzWahl)
        return;
    SetIndexButEckeInnen(i);
    WkzWahl->VorgEckeInnen = i;
    Geaendert();
    if (Verwendet()) {
        EckeInnenPfadeNeuberechnen();
        Pruefen();
    }
}

void Container_WkzDaten::TextVorg_FocusLost(QLineEdit *feld)
{
    if (!WkzWahl)
        return;
    ClassWkz &w = *WkzWahl;
    // Picks the preset this field edits; a field outside this chain returns at once.
    int32_t *wert = feld == TextVorgTiefe        ? &w.VorgTiefe
                    : feld == TextVorgAbstech    ? &w.VorgAbstechen
                    : feld == TextVorgSchlichtXY ? &w.VorgSchlichtXY
                    : feld == TextVorgSchlichtZ  ? &w.VorgSchlichtZ
                    : feld == TextVorgAussenRad  ? &w.VorgEckeAbrunden
                                                 : nullptr;
    if (!wert)
        return;
    // Text without digits becomes KeinWert; a value equal to the stored preset ends here,
    // unmarked.
    int32_t v = KeineZahl(feld->text()) ? KeinWert : ZahlEingabe(*wert, feld, 2);
    if (v == *wert)
        return;
    // No number, or one beyond any length, is no entry: the preset stays.
    if (v == KeinWert) {
        w.DatenAnzeigen();
        return;
    }
    // Negative entries are stored as 0, so -150 becomes 0.
    if (v < 0)
        v = 0;
    Geaendert();
    *wert = v;
    w.DatenAnzeigen();
    if (!Verwendet())
        return;
    // Depth and XY finishing announce a geometry change, and the outer radius recomputes the
    // tool's paths and the pockets. The other two presets change only the tool.
    if (feld == TextVorgTiefe || feld == TextVorgSchlichtXY) {
        GeometrieGeaendert();
    } else if (feld == TextVorgAussenRad) {
        AbrundenPfadeNeuberechnen();
        Pruefen();
    }
}
