// The neck page's input: its number fields with their bounds, relative entry
// and key ring, the placement choice, the buttons and their menus, and the
// generator's hooks to the page.

#include "panels/generators/Container_Gitarrenhals.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/EingabeFeld.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/SpezFkt.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using Feld = Container_Gitarrenhals::Feld;

// Parallel 0 means the right distance follows the left one. Without a generator, the page behaves
// as if that were set.
bool Parallel()
{
    return !GenGitHals || GenGitHals->Parallel == 0;
}

// A pop-up menu of the entries at the pointer; the chosen tag, or -1.
int32_t Menu(const std::vector<std::pair<QString, int32_t>> &eintraege, int32_t haken)
{
    // The entry whose tag equals haken is checked, and MenuWahl's result is returned as it comes.
    std::vector<MenuEintrag> menu;
    for (const auto &[text, tag] : eintraege)
        menu.push_back({text, tag, tag == haken, false, {}});
    return Dialoge().MenuWahl(menu, QCursor::pos());
}

} // namespace

// Redisplays every value from the generator; the edit handlers call it after each stored change.
void Container_Gitarrenhals::Neu()
{
    if (GenGitHals)
        GenGitHals->DatenAnzeigen(true);
}

// Returns false for everything except keys a field takes, so Qt still delivers the events. The
// distance labels drop focus at once, the placement buttons only track FokusAktiv, and the number
// fields are found through mFelder.
bool Container_Gitarrenhals::eventFilter(QObject *o, QEvent *e)
{
    for (size_t i = 0; i < 2; ++i) {
        if (o == mLabAbstand[i]) {
            // The far borders are shown, never entered.
            if (e->type() == QEvent::FocusIn)
                FokusLoeschen();
            return false;
        }
        if (o == mOptParallel[i]) {
            if (e->type() == QEvent::FocusIn)
                FokusAktiv = true;
            else if (e->type() == QEvent::FocusOut)
                FokusAktiv = false;
            return false;
        }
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

void Container_Gitarrenhals::Feld_FocusReceived(Feld f)
{
    // Under "Parallel" the right distance follows the left one.
    if (f == Feld::Abstand1 && Parallel()) {
        FokusLoeschen();
        return;
    }
    FokusAktiv = true;
    FeldHintergrund(Text(f), FarbeTransp);
}

// Maps the field to the value it edits. The total length and the width edit a copy of the project
// size, which GroesseSetzen writes back. The finishing and stepdown fields edit the tool and are
// skipped when there is none.
void Container_Gitarrenhals::Feld_FocusLost(Feld f)
{
    QLineEdit *t = Text(f);
    t->deselect();
    if (!GenGitHals || !AktPrj)
        return;
    ClassGitarrenhals &h = *GenGitHals;
    if (f == Feld::Abstand1 && h.Parallel == 0) {
        FokusLoeschen();
        return;
    }
    FokusAktiv = false;
    int32_t *wert = nullptr;
    int32_t projekt = 0;
    switch (f) {
    case Feld::GesLaenge: projekt = AktPrj->GroesseX(); wert = &projekt; break;
    case Feld::HalsBreite: projekt = AktPrj->GroesseY(); wert = &projekt; break;
    case Feld::RandLinks: wert = &h.RandLinks; break;
    case Feld::HalsLaenge: wert = &h.HalsLaenge; break;
    case Feld::RandRechts: wert = &h.RandRechts; break;
    case Feld::HalsHoehe: wert = &h.HalsHoehe; break;
    case Feld::UnterlageHoehe: wert = &h.UnterlageHoehe; break;
    case Feld::Abstand0: wert = &h.Abstand[0]; break;
    case Feld::Abstand1: wert = &h.Abstand[1]; break;
    case Feld::Aufloesung: wert = &h.Aufloesung; break;
    case Feld::SchlichtenYZ: wert = h.CWkz ? &h.CWkz->VorgSchlichtXY : nullptr; break;
    case Feld::Abstechen: wert = h.CWkz ? &h.CWkz->VorgAbstechen : nullptr; break;
    }
    if (!wert)
        return;
    const bool bearbeitung = f == Feld::SchlichtenYZ || f == Feld::Abstechen || f == Feld::Aufloesung;
    const int32_t v = ZahlEingabe(*wert, t, bearbeitung ? 1 : 2);
    // An entry beyond the Int32 range keeps the stored value.
    if (v == KeinWert || v == *wert)
        return;
    switch (f) {
    // A longer total widens the right border by the difference. A shorter total narrows it, but
    // not below Rad, and the total is then rebuilt from the neck's parts, so it can end larger
    // than typed. Example: neck 100000, borders 10000 and 10000, Rad 3000 and total 120000, typed
    // down to 110000. This gives a right border of 3000 and a total of 113000.
    case Feld::GesLaenge: {
        // A change of the total goes to the right border alone.
        const int64_t d = int64_t{v} - AktPrj->GroesseX();
        if (d > 0) {
            h.RandRechts = Int32Begrenzt(h.RandRechts + d);
            AktPrj->GroesseSetzen(v, AktPrj->GroesseY());
        } else {
            h.RandRechts = Int32Begrenzt(std::max<int64_t>(h.RandRechts + d, h.Rad));
            AktPrj->GroesseSetzen(Int32Begrenzt(int64_t{h.HalsLaenge} + h.RandLinks + h.RandRechts),
                                  AktPrj->GroesseY());
        }
        break;
    }
    case Feld::HalsBreite: AktPrj->GroesseSetzen(AktPrj->GroesseX(), v); break;
    case Feld::RandLinks:
    // Borders stay at least Rad, and the neck length at least three times Rad. The product is
    // computed in 64 bits, so a large Rad cannot overflow.
    case Feld::RandRechts: *wert = std::max(v, h.Rad); break;
    case Feld::HalsLaenge: *wert = std::max(v, Int32Begrenzt(3 * int64_t{h.Rad})); break;
    default: *wert = v; break;
    }
    // Only a real change reaches here, so an unchanged or rejected entry marks nothing as changed.
    PrjGeaendert(true);
    Neu();
}

// Up and Down walk a ring: total length, neck height, support height, width, left distance, left
// border, neck length, right distance, then back to the total. Down, Return and Enter go forward.
// Under Parallel, the right distance is left out, and fields outside the ring give nullptr.
QLineEdit *Container_Gitarrenhals::Ziel(Feld f, int32_t taste) const
{
    const bool hoch = taste == Qt::Key_Up;
    const bool frei = !Parallel();
    switch (f) {
    case Feld::GesLaenge: return Text(hoch ? (frei ? Feld::Abstand1 : Feld::HalsLaenge) : Feld::HalsHoehe);
    case Feld::HalsHoehe: return Text(hoch ? Feld::GesLaenge : Feld::UnterlageHoehe);
    case Feld::UnterlageHoehe: return Text(hoch ? Feld::HalsHoehe : Feld::HalsBreite);
    case Feld::HalsBreite: return Text(hoch ? Feld::UnterlageHoehe : Feld::Abstand0);
    case Feld::Abstand0: return Text(hoch ? Feld::HalsBreite : Feld::RandLinks);
    case Feld::RandLinks: return Text(hoch ? Feld::Abstand0 : Feld::HalsLaenge);
    case Feld::HalsLaenge: return Text(hoch ? Feld::RandLinks : (frei ? Feld::Abstand1 : Feld::GesLaenge));
    case Feld::Abstand1: return Text(hoch ? Feld::HalsLaenge : Feld::GesLaenge);
    default: return nullptr;
    }
}

bool Container_Gitarrenhals::Feld_KeyDown(Feld f, QKeyEvent *e)
{
    // A key that FeldVorzeichen takes is consumed here and goes no further.
    if (FeldVorzeichen(Text(f), e->text()))
        return true;
    const int32_t k = e->key();
    if (k == Qt::Key_Escape) {
        // Leaving the field stores what was typed; Esc cancels nothing.
        FokusLoeschen();
        Neu();
        return true;
    }
    // Other keys return false, so the line edit handles them as usual. The handled keys also
    // return false after moving focus.
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // The right border ends the ring. Down, Return or Enter leaves the field and redisplays, while
    // Up does nothing.
    if (f == Feld::RandRechts) {
        if (k != Qt::Key_Up) {
            FokusLoeschen();
            Neu();
        }
        return false;
    }
    // The machining fields are outside the ring. Return or Enter drops focus, which stores the
    // entry, and then takes focus back so the cursor stays. Up and Down do nothing.
    if (f == Feld::SchlichtenYZ || f == Feld::Abstechen || f == Feld::Aufloesung) {
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            FokusLoeschen();
            Text(f)->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (QLineEdit *z = Ziel(f, k))
        z->setFocus(Qt::OtherFocusReason);
    return false;
}

void Container_Gitarrenhals::OptParallel_ValueChanged(int32_t i)
{
    if (!GenGitHals)
        return;
    FokusLoeschen();
    GenGitHals->Parallel = i;
    PrjGeaendert(true);
    Neu();
}

void Container_Gitarrenhals::CButTauschen_MouseUp()
{
    if (!GenGitHals)
        return;
    GenGitHals->SeitenTauschen();
    Neu();
    PrjGeaendert(true);
}

// Centres contour i across the project width; for example, width 60000 and contour width 42000
// give a distance of 9000. Any i other than 0 or 1 is ignored.
void Container_Gitarrenhals::CButZentrieren_MouseUp(int32_t i)
{
    if (!GenGitHals || !AktPrj || (i != 0 && i != 1))
        return;
    ClassGitarrenhals &h = *GenGitHals;
    h.Abstand[size_t(i)] = ZuInt32((static_cast<double>(AktPrj->GroesseY()) - h.KonturBreite[size_t(i)]) * 0.5);
    PrjGeaendert(true);
    Neu();
}

void Container_Gitarrenhals::CButWkzAuswahl_MouseUp()
{
    // Offers the tool list with the neck's current tool marked, or 0 when there is no generator.
    GeneratorWkzWaehlen(WkzFuerGitHals, GenGitHals ? GenGitHals->WkzNr() : 0);
}

void Container_Gitarrenhals::CButVorschub_MouseUp()
{
    if (!GenGitHals)
        return;
    std::vector<std::pair<QString, int32_t>> eintraege;
    // Ten feed entries from 20 % to 200 % in steps of 20. The current one is checked, and a
    // dismissed menu changes nothing.
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t p = 20 * i + 20;
        eintraege.push_back({QString::number(p) + " %", p});
    }
    const int32_t tag = Menu(eintraege, GenGitHals->VorschSchlichten);
    if (tag < 0)
        return;
    GenGitHals->VorschSchlichten = tag;
    PrjGeaendert(true);
    Neu();
}

void Container_Gitarrenhals::CButSchlichtSchrupp_MouseUp()
{
    if (!GenGitHals)
        return;
    ClassGitarrenhals &h = *GenGitHals;
    // This is a display choice: it redraws the settings, the cross-section and the normal view,
    // but does not mark the project changed.
    const int32_t tag = Menu({{h.TxtSchliSchr[0], 0}, {h.TxtSchliSchr[1], 1}}, h.AnzeigeSchliSchr);
    if (tag < 0)
        return;
    h.AnzeigeSchliSchr = tag;
    h.EinstellungAnzeigen();
    h.AnzeigenQuerschnitt();
    h.AnzeigenNormal();
}

void Container_Gitarrenhals::CButLinksRechts_MouseUp()
{
    if (!GenGitHals)
        return;
    ClassGitarrenhals &h = *GenGitHals;
    // Works like the finishing/roughing choice, but only the settings and the cross-section are
    // redrawn.
    const int32_t tag = Menu({{h.TxtLinksRechts[0], 0}, {h.TxtLinksRechts[1], 1}}, h.AnzeigeLinksRechts);
    if (tag < 0)
        return;
    h.AnzeigeLinksRechts = tag;
    h.EinstellungAnzeigen();
    h.AnzeigenQuerschnitt();
}

bool Container_Gitarrenhals::CanvMatAnpassen_MouseDown()
{
    // A click on the material drawing ends any field entry and redisplays the values.
    FokusLoeschen();
    Neu();
    return false;
}

void Container_Gitarrenhals::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    if (AktPrj)
        AktPrj->WkzVerwendet();
}

// Creates the generator binding on the first call. The hooks hold a QPointer to the page, so once
// the page is destroyed they do nothing. The menu hook also reads GenGitHals only when it is
// called.
void Container_Gitarrenhals::HakenInstallieren()
{
    if (!GenGitHals)
        GitHalsAnbinden();
    QPointer<Container_Gitarrenhals> ich(this);
    ClassGitarrenhals &h = *GenGitHals;
    h.Anzeigen = [ich](const GitHalsAnzeigeWerte &w) {
        if (ich)
            ich->WerteAnzeigen(w);
    };
    h.Einstellung = [ich](const QString &schliSchr, const QString &linksRechts) {
        if (ich)
            ich->EinstellungAnzeigen(schliSchr, linksRechts);
    };
    h.SkizzeNeu = [ich] {
        if (ich)
            ich->CanvGH()->Invalidate();
    };
    h.MatAnpassenNeu = [ich] {
        if (ich)
            ich->CanvMatAnpassen()->Invalidate();
    };
    MenuPanels.GitHalsEinstellungAnzeigen = [ich] {
        if (ich && GenGitHals)
            GenGitHals->EinstellungAnzeigen();
    };
}
