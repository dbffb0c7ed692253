// The fret-scale page's input: number fields with relative entry and their
// rings, the three switches, the saw chosen on the tool page, the mouse over
// the fret board, and the generator's hooks to the page.

#include "panels/generators/Container_Mensur.h"

#include "common/Arithmetik.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/EingabeFeld.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "model/project/ClassPrj.h"
#include "panels/generators/ClassMensur.h"
#include "panels/generators/SpezFkt.h"
#include "storage/Geaendert.h"

#include <QCheckBox>
#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using Feld = Container_Mensur::Feld;

int32_t *Parameter(Feld f)
{
    if (!GenMensur)
        return nullptr;
    ClassMensur &m = *GenMensur;
    switch (f) {
    case Feld::Versatz: return &m.Versatz;
    case Feld::Mensur: return &m.Mensur;
    case Feld::AnzBuende: return &m.AnzBuende;
    case Feld::ZusatzPos: return &m.ZusatzPos;
    case Feld::AufLaenge: return &m.AufLaenge;
    case Feld::TrennTiefe: return &m.TrennTiefe;
    case Feld::Raster: return &m.Raster;
    case Feld::RasterLaenge: return &m.RasterLaenge;
    case Feld::RandLinks: return &m.RandLinks;
    case Feld::RandUntOb: return &m.RandUntenOben;
    }
    return nullptr;
}

// The count is a whole number on its own: a sign starts no relative entry.
// Anything that is not one keeps the stored count.
int32_t Anzahl(const QString &text, int32_t alt)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return alt;
    return static_cast<int32_t>(n);
}

void Neu()
{
    if (GenMensur)
        GenMensur->DatenAnzeigen();
}

} // namespace

bool Container_Mensur::eventFilter(QObject *o, QEvent *e)
{
    for (size_t i = 0; i < mChk.size(); ++i) {
        if (o != mChk[i])
            continue;
        if (e->type() == QEvent::FocusIn)
            FokusAktiv = true;
        else if (e->type() == QEvent::FocusOut)
            FokusAktiv = false;
        return false;
    }
    const auto it = mFelder.find(o);
    if (it == mFelder.end())
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        Feld_FocusReceived(it->second);
        return false;
    case QEvent::FocusOut:
        Feld_FocusLost(it->second);
        return false;
    case QEvent::KeyPress:
        return Feld_KeyDown(it->second, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

void Container_Mensur::Feld_FocusReceived(Feld f)
{
    FokusAktiv = true;
    FeldHintergrund(Text(f), FarbeTransp);
}

void Container_Mensur::Feld_FocusLost(Feld f)
{
    QLineEdit *t = Text(f);
    int32_t *wert = Parameter(f);
    t->deselect();
    FokusAktiv = false;
    if (!wert)
        return;
    int32_t v = f == Feld::AnzBuende ? Anzahl(t->text(), *wert) : ZahlEingabe(*wert, t, 2);
    // An entry beyond the Int32 range keeps the stored value.
    if (v == KeinWert || v == *wert)
        return;
    if (f == Feld::RandUntOb)
        v = Begrenze(v, 0, AktPrj ? ZuInt32(AktPrj->GroesseY() / 3.0) : 0);
    *wert = v;
    PrjGeaendert(true);
    Neu();
    Event_FocusLost();
}

QLineEdit *Container_Mensur::Nachbar(Feld f, bool vor) const
{
    static const std::vector<std::vector<Feld>> ringe{
        {Feld::Versatz, Feld::Mensur, Feld::AnzBuende, Feld::ZusatzPos, Feld::AufLaenge, Feld::TrennTiefe},
        {Feld::Raster, Feld::RasterLaenge},
        {Feld::RandLinks, Feld::RandUntOb}};
    for (const auto &ring : ringe) {
        const auto it = std::find(ring.begin(), ring.end(), f);
        if (it == ring.end())
            continue;
        const size_t k = size_t(it - ring.begin());
        const size_t n = ring.size();
        return Text(ring[vor ? (k + 1) % n : (k + n - 1) % n]);
    }
    return nullptr;
}

bool Container_Mensur::Feld_KeyDown(Feld f, QKeyEvent *e)
{
    if (FeldVorzeichen(Text(f), e->text()))
        return true;
    if (const int32_t schritt = FeldSchritt(e)) {
        if (QLineEdit *n = Nachbar(f, schritt > 0))
            n->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (e->key() == Qt::Key_Escape) {
        // Leaving the field stores what was typed, then the page shows it.
        FokusLoeschen();
        Neu();
        return true;
    }
    return false;
}

void Container_Mensur::Chk_ValueChanged(int32_t i, bool an)
{
    if (!GenMensur)
        return;
    int32_t *ziel[] = {&GenMensur->Offset, &GenMensur->Ausraeumen, &GenMensur->AnfGanzDurch};
    *ziel[i] = an ? 1 : 0;
    PrjGeaendert(true);
    FokusLoeschen();
    Neu();
    Event_FocusLost();
}

void Container_Mensur::Event_FocusLost()
{
    if (!AktPrj)
        return;
    // The slots just made are the project's drawing now: its extents give the
    // project panel's borders, the checks and the edit view's fit.
    AktPrj->WkzBereichErmitteln();
    AktPrj->MinMaxErmitteln();
    AktPrj->DatenAnzeigen();
    ZoomProjekt();
}

void Container_Mensur::CButWkzAuswahl_MouseUp()
{
    GeneratorWkzWaehlen(WkzFuerMensur, GenMensur ? GenMensur->WkzNr() : 0);
}

void Container_Mensur::CanvBrett_MouseMove(int32_t x, int32_t y)
{
    if (!ZeichMensur)
        return;
    ZeichMensur->SetMausPixX(x);
    ZeichMensur->SetMausPixY(y);
    PosAnzeigen(*ZeichMensur);
}

void Container_Mensur::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    if (AktPrj)
        AktPrj->WkzVerwendet();
}

void Container_Mensur::HakenInstallieren()
{
    if (!GenMensur)
        MensurAnbinden();
    QPointer<Container_Mensur> ich(this);
    GenMensur->Anzeigen = [ich](const MensurAnzeigeWerte &w) {
        if (ich)
            ich->WerteAnzeigen(w);
    };
}
