// The display of a path's machining data: the values for the panels and the
// path label, and the path's own display operation that hands them on.

#include "model/PfadAnzeige.h"

#include "common/Sprache.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"

namespace {

// Entry i of a list indexed by a value read from a file; entry 0 outside it.
QString Eintrag(const QStringList &liste, int32_t i)
{
    return liste.value(i, liste.value(0));
}

PfadWert Wert(const QString &text, int32_t eigen)
{
    return {text, eigen != -1};
}

} // namespace

PfadAnzeigeWerte PfadAnzeigeWerteBerechnen(const ClassPfad &p, bool aktuell, int32_t materialHoehe)
{
    PfadAnzeigeWerte w;
    w.PfadNr = p.PfadNr;
    w.Aktuell = aktuell;
    w.Farbe = aktuell ? PfadFarbeAktuell : PfadFarbeVorschau;

    w.WkzAuswahl = (p.CWkz ? p.CWkz->Name() : QString()) + " ";
    const int32_t tasche = p.Tasche;
    if (tasche >= 0 && tasche <= 5) {
        w.TascheAuswahl = TxtTaschenArt.value(tasche);
        if (tasche == 3 || tasche == 4)
            w.TascheAuswahl.prepend(SprachText("Stempel;", "Stamp;"));
        w.TascheIcon = 29 + tasche;
    } else {
        w.TascheAuswahl = Eintrag(TxtTaschenArt, tasche);
        w.TascheIcon = -1;
    }

    w.Tiefe = Wert(p.DatTiefe(), p.mWkzTiefe);
    w.Abstechen = Wert(p.DatAbstechen(), p.mWkzAbstechen);
    w.EilTiefe = p.DatEilTiefe();
    w.SchlichtXY = Wert(p.DatSchlichtXY(), p.mWkzSchlichtXY);
    w.SchlichtZ = Wert(p.DatSchlichtZ(), p.mWkzSchlichtZ);

    // Values in force; the sum in 64 bits, as values from a file may be large.
    const int64_t tiefe = p.WkzTiefe();
    const int64_t eil = p.WkzEilTiefe;
    const int64_t schlichtZ = p.WkzSchlichtZ();
    w.SchlichtXYGelb = p.WkzSchlichtXY() >= p.WkzRadius();
    if (tiefe <= eil + schlichtZ) {
        w.EilTiefeGelb = eil >= 1;
        w.SchlichtZGelb = schlichtZ >= 1;
        w.TiefeGelb = true;
    }
    if (tiefe > materialHoehe)
        w.TiefeGelb = true;

    w.Vorschub = QString::number(p.WkzVorschubProz) + " %";
    w.Geschlossen = p.PfadTyp == 1;
    w.KeineInsel = !w.Geschlossen || p.IstKeineInsel == 1;
    w.NachBearb = Wert(p.DatNachBearb(), p.mWkzNachBearb);
    w.GanzSchlichtAn = p.WkzSchlichtXY() >= 1;
    w.GanzSchlicht = Wert(Eintrag(TxtAbstechTiefe, w.GanzSchlichtAn ? p.WkzGanzSchlichtXY() : 0),
                          p.mWkzGanzSchlichtXY);

    w.EckenAn = p.WkzFrsPos != 0;
    w.KonturGruppenAn = p.PfadTyp != 2;
    w.EckeAbrunden = Wert(p.DatEckeAbrunden(), p.mWkzEckeAbrunden);
    w.IcoEckeAbrunden = p.WkzEckeAbrunden() != 0 ? 24 : 23;
    w.EckeInnen = p.DatEckeInnen();
    w.IcoEckeInnen = p.WkzEckeInnen() != 0 ? 26 : 25;
    w.BuendigEigen = p.mWkzBuendig != -1;
    w.IndexButBuendig = p.PfadTyp == 0 ? p.WkzBuendig() : -1;
    return w;
}

void ClassPfad::DatenAnzeigen(bool aktuell, bool immer) const
{
    // The data mode previews the path under the mouse at every move: the same
    // path again costs one comparison.
    if (PfadNr == PfadNrAngezeigt && !immer)
        return;
    PfadNrAngezeigt = PfadNr;
    UiRuf(PrjPanels.TesteProjekt);
    UiRuf(PrjPanels.PfadNrAnzeigen, PfadNr, aktuell);
    if (PrjPanels.PfadWerteAnzeigen)
        PrjPanels.PfadWerteAnzeigen(PfadAnzeigeWerteBerechnen(*this, aktuell, AktPrj ? AktPrj->GroesseZ : 0));
}
