/*
 * Builds and runs the machine selection page: five slot buttons for switching machines, a name
 * field for the current machine, and buttons that open menus to create, copy or delete a slot's
 * machine or to choose the current machine's driver. It works on shared program state rather than
 * members of its own: MaschVorhanden and MaschNamen per slot, AktMasch, Einst.LMN, Drv and
 * Verbunden. HakenInstallieren must run before MaschDaten or MenuPanels can reach the page, and
 * the handlers end in DatenAnzeigen, which rebuilds captions and enable states from that state.
 * Slot actions save everything before asking.
 */
#include "panels/machine/Container_MaschWahl.h"

#include "app/MenuPanels.h"
#include "app/Start.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "import/ImportPanels.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/machine/Container_Maschine.h"
#include "platform/Dialoge.h"
#include "storage/AllesSpeichern.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDaten.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDatei.h"

#include <QCoreApplication>
#include <algorithm>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Labels get black text through their palette and a name built by ControlBenennen from "Lab" and
// the index.
QLabel *Label(QWidget *eltern, const QString &text, int32_t index, const QRect &r)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, "Lab", index);
    l->setGeometry(r);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// Page coordinates of a control inside the group box.
QRect ImGrp(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The group box sits at 5,5 on the page, so ImGrp(19, 253, 45, 20) lands at 14,248 inside it.
    return QRect(x - 5, y - 5, w, h);
}

// Shows de or en by the current language with zusatz appended and returns MeldungAnzeigen's
// answer; the callers go on only when it is true.
bool Frage(const char *de, const char *en, const QString &zusatz = QString())
{
    return MeldungAnzeigen(SprachText(de, en) + zusatz, QString(), 2);
}

} // namespace

// Null and control characters are dropped anywhere in the text before trimming, so "Mill\t2 "
// becomes "Mill2", not "Mill 2".
QString MaschNameBereinigt(const QString &text)
{
    QString n;
    for (const QChar c : text)
        if (!c.isNull() && c.category() != QChar::Other_Control)
            n += c;
    return n.trimmed();
}

Container_MaschWahl::Container_MaschWahl(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MaschWahl");
    resize(276, 334);
    setFocusPolicy(Qt::NoFocus);

    mGrpMaschWahl = new QGroupBox("Masch", this);
    ControlBenennen(mGrpMaschWahl, "GrpMaschWahl");
    mGrpMaschWahl->setGeometry(5, 5, 263, 319);
    mLab[2] = Label(mGrpMaschWahl, "Treiber", 5, ImGrp(19, 283, 45, 20));
    mLab[0] = Label(mGrpMaschWahl, "Name", 3, ImGrp(19, 253, 45, 20));

    mTextMaschName = new QLineEdit(mGrpMaschWahl);
    ControlBenennen(mTextMaschName, "TextMaschName");
    mTextMaschName->setGeometry(ImGrp(69, 253, 90, 22));
    FeldHintergrund(mTextMaschName, 0xFFFFFF);
    mTextMaschName->setContextMenuPolicy(Qt::PreventContextMenu);
    mTextMaschName->installEventFilter(this);

    mLab[1] = Label(mGrpMaschWahl, "Nr.", 4, ImGrp(17, 21, 30, 20));
    mLab[1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto canvas = [this](const QString &name, int32_t index, const QRect &r) {
        auto *c = new ClassCanvas(mGrpMaschWahl);
        ControlBenennen(c, name, index);
        c->setGeometry(r);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    // Slot i sits 30 pixels below slot i-1, starting at y 45, and each release goes through
    // RiegelKnopfVerbinden to CButMaschWahl_MouseUp with the slot index.
    for (int32_t i = 4; i >= 0; --i) {
        ClassCanvas *c = canvas("CButMaschWahl", i, ImGrp(20, 45 + 30 * i, 100, 20));
        mCButMaschWahl[size_t(i)] = c;
        ButMaschWahl[size_t(i)] = std::make_unique<ClassStdButton>(c, this);
        ClassStdButton *b = ButMaschWahl[size_t(i)].get();
        RiegelKnopfVerbinden(*b, [this, i] { CButMaschWahl_MouseUp(i); });
        // A slot button goes back to its own state: an empty slot's stays off.
        c->MouseEnter = [b, greyen = c->MouseEnter] {
            // The enabled state is stored in ContMaschine before the earlier MouseEnter handler,
            // captured as greyen, runs; MouseExit writes it back, so nothing is restored while
            // ContMaschine is gone.
            if (ContMaschine)
                ContMaschine->RiegelButEna = b->Enabled();
            greyen();
        };
        c->MouseExit = [b] {
            if (ContMaschine)
                b->SetEnabled(ContMaschine->RiegelButEna);
            b->SetMouseOver(false);
        };
    }

    const std::array<QRect, 4> orte{ImGrp(19, 208, 70, 20), ImGrp(94, 208, 70, 20), ImGrp(169, 208, 70, 20),
                                    ImGrp(69, 283, 160, 20)};
    const std::array<const char *, 4> namen{"CButTreiberNeu", "CButTreiberKopie", "CButTreiberLoesch",
                                            "CButTreiberWahl"};
    // Pointers to the four members let one loop create them; index k follows TreiberKnopf's order,
    // and k 0 to 2 open the new, copy and delete menus.
    std::array<std::unique_ptr<ClassStdButton> *, 4> knoepfe{&ButTreiberNeu, &ButTreiberKopie, &ButTreiberLoesch,
                                                             &ButTreiberWahl};
    for (int32_t k = 0; k < 4; ++k) {
        ClassCanvas *c = canvas(namen[size_t(k)], -1, orte[size_t(k)]);
        mCButTreiber[size_t(k)] = c;
        auto &b = *knoepfe[size_t(k)];
        b = std::make_unique<ClassStdButton>(c, this);
        b->SetMenuStyle(1);
        if (k < 3)
            RiegelKnopfVerbinden(*b, [this, k] { CButTreiber_MouseUp(k); });
        else
            RiegelKnopfVerbinden(*b, [this] { CButTreiberWahl_MouseUp(); });
    }
}

Container_MaschWahl::~Container_MaschWahl() = default;

void Container_MaschWahl::Event_Opening()
{
    ContainerSchriftSetzen(this);
}

void Container_MaschWahl::SpracheEinstellen()
{
    mGrpMaschWahl->setTitle(SprachText("Maschine auswählen", "Select machine"));
    ButTreiberNeu->SetCaption(SprachText("Neu", "New"));
    ButTreiberKopie->SetCaption(SprachText("Kopieren", "Copy"));
    ButTreiberLoesch->SetCaption(SprachText("Löschen", "Delete"));
}

void Container_MaschWahl::DatenAnzeigen()
{
    // An occupied slot's caption reads "n) " plus its name, while an empty slot keeps "n) " and is
    // disabled; delete stays off unless at least two slots are occupied.
    int32_t belegt = 0;
    for (int32_t i = 0; i < 5; ++i) {
        QString cap = QString::number(i + 1) + ") ";
        const bool da = MaschVorhanden[size_t(i)];
        if (da) {
            cap += MaschNamen[size_t(i)];
            ++belegt;
        }
        ButMaschWahl[size_t(i)]->SetCaption(cap);
        ButMaschWahl[size_t(i)]->SetEnabled(da);
    }
    // Without a current machine the name field and driver caption keep what they showed, and a
    // DrvNr outside TreiberNamen shows an empty caption.
    if (AktMasch) {
        mTextMaschName->setText(AktMasch->Name());
        const int32_t d = AktMasch->DrvNr;
        ButTreiberWahl->SetCaption(d >= 0 && d < TreiberNamen.size() ? TreiberNamen[d] : QString());
    }
    ButTreiberNeu->SetEnabled(true);
    ButTreiberKopie->SetEnabled(true);
    ButTreiberLoesch->SetEnabled(belegt > 1);
}

void Container_MaschWahl::HakenInstallieren()
{
    // Each callback holds a QPointer, so once the page is destroyed the hooks do nothing instead
    // of calling into it.
    QPointer<Container_MaschWahl> ich(this);
    MaschDaten.SlotZeigen = [ich](int32_t slot) {
        if (ich)
            ich->SetIndexButMaschWahl(slot);
    };
    MenuPanels.MaschWahlDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    MenuPanels.TreiberInit = [ich] {
        if (ich)
            ich->TreiberInit();
    };
}

void Container_MaschWahl::SetIndexButMaschWahl(int32_t slot)
{
    // A slot outside 0 to 4 leaves every button in the unselected colour.
    for (int32_t i = 0; i < 5; ++i)
        ButMaschWahl[size_t(i)]->SetBackgroundColor(i == slot ? FarbeGewaehlt : FarbeNichtGewaehlt);
    DatenAnzeigen();
}

void Container_MaschWahl::SetGrpMaschWahlEna(bool an)
{
    mGrpMaschWahl->setEnabled(an);
    // Turning off disables the slot buttons and all four driver buttons. Turning on enables only
    // the driver choice directly; the rest come back through DatenAnzeigen and so stay off while
    // no machine is current.
    if (!an) {
        for (auto &b : ButMaschWahl)
            b->SetEnabled(false);
        for (int32_t k = 0; k < 4; ++k)
            TreiberKnopf(k)->SetEnabled(false);
        return;
    }
    ButTreiberWahl->SetEnabled(true);
    if (AktMasch)
        DatenAnzeigen();
}

ClassStdButton *Container_MaschWahl::TreiberKnopf(int32_t i) const
{
    switch (i) {
    case 0: return ButTreiberNeu.get();
    case 1: return ButTreiberKopie.get();
    case 2: return ButTreiberLoesch.get();
    default: return ButTreiberWahl.get();
    }
}

void Container_MaschWahl::TreiberInit()
{
    // This is read before TreiberVerbinden, so the project is tested only when a driver existed
    // before the call.
    const bool mitTreiber = Drv != nullptr;
    TreiberVerbinden();
    if (mitTreiber && AktPrj)
        AktPrj->TesteProjekt();
}

void Container_MaschWahl::CButMaschWahl_MouseUp(int32_t slot)
{
    // Clicking the current slot, recorded in Einst.LMN, does nothing.
    if (slot == Einst.LMN || slot < 0 || slot > 4)
        return;
    if (!MaschRiegelEingabe())
        return;
    // Saved for the machine that is current now, whatever the answer.
    AllesSpeichern(false);
    if (!Frage("Auf andere Maschine umschalten ?", "Switch to another machine ?"))
        return;
    // The old slot's highlight is found through AktMasch->Nr, read before MaschLaden runs.
    if (AktMasch && AktMasch->Nr >= 0 && AktMasch->Nr < 5)
        ButMaschWahl[size_t(AktMasch->Nr)]->SetBackgroundColor(FarbeNichtGewaehlt);
    ButMaschWahl[size_t(slot)]->SetBackgroundColor(FarbeGewaehlt);
    if (Verbunden)
        VerbindungStatus(false);
    // Machine, tools and tool corrections load before the displays and the magazine test, and the
    // project loads only after them.
    MaschLaden(slot);
    WkzLaden();
    WkzKorLaden();
    DatenAnzeigen();
    UiRuf(ImportPanels.WkzListeAnzeigen);
    if (WkzWechsler)
        WkzWechsler->MagazinTesten();
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    PrjLaden();
    if (AktPrj)
        AktPrj->TesteProjekt();
    EinstellungenSpeichern(true);
    // The new machine shows before the connection attempt blocks.
    QCoreApplication::processEvents();
    TreiberInit();
}

void Container_MaschWahl::NeueMasch(int32_t slot)
{
    if (slot < 0 || slot > 4)
        return;
    // Only the range is checked here; CButTreiber_MouseUp offers this for empty slots only.
    AllesSpeichern(false);
    if (!Frage("Neue Maschine anlegen ?", "Create new machine ?"))
        return;
    MaschLaden(slot);
    Einst.LMN = slot;
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    AllesSpeichern(true);
    // The slot counts as occupied once its machine file is written.
    MaschVorhanden[size_t(slot)] = DateiVorhanden(MaschDateiName(slot));
    SetIndexButMaschWahl(slot);
    if (AktPrj)
        AktPrj->TesteProjekt();
    if (Verbunden)
        VerbindungStatus(false);
    // A new machine connects only after the next start, with the driver its type gets then.
    Drv.reset();
    Verbunden = false;
    ReferenzRuecksetzen();
    mTextMaschName->setFocus();
}

void Container_MaschWahl::KopiereMasch(int32_t slot)
{
    if (slot < 0 || slot > 4 || !AktMasch)
        return;
    AllesSpeichern(false);
    if (!Frage("Maschine Kopieren ?", "Copy machine ?"))
        return;
    // The copy is the current machine itself: its name goes into the target's MaschNamen entry,
    // and its number and Einst.LMN become the target slot.
    MaschNamen[size_t(slot)] = AktMasch->Name();
    AktMasch->Nr = slot;
    Einst.LMN = slot;
    AktMasch->DatenAnzeigen();
    AllesSpeichern(true);
    MaschVorhanden[size_t(slot)] = DateiVorhanden(MaschDateiName(slot));
    SetIndexButMaschWahl(slot);
    mTextMaschName->setFocus();
}

void Container_MaschWahl::LoescheMasch(int32_t slot)
{
    // The current machine's slot is never deleted; without a current machine, any slot in range
    // may be.
    if (slot < 0 || slot > 4 || (AktMasch && AktMasch->Nr == slot))
        return;
    AllesSpeichern(false);
    if (!Frage("Maschine LÖSCHEN ?", "DELETE machine ?",
               "\n" + QString::number(slot + 1) + ") " + MaschNamen[size_t(slot)]))
        return;
    QStringList nichtGeloescht;
    // A file that does not exist counts as deleted, so only a failed remove of an existing file is
    // reported.
    for (const QString &datei : {MaschDateiName(slot), WkzKorDateiName(slot), WkzDateiName(slot)})
        if (DateiVorhanden(datei) && !QFile::remove(datei))
            nichtGeloescht << datei;
    // The slot is empty once its machine file is gone; a file left behind is named.
    if (!DateiVorhanden(MaschDateiName(slot))) {
        MaschNamen[size_t(slot)].clear();
        MaschVorhanden[size_t(slot)] = false;
    }
    if (!nichtGeloescht.isEmpty())
        MeldungAnzeigen(SprachText("Datei nicht gelöscht:", "File not deleted:") + "\n" + nichtGeloescht.join("\n"));
    EinstellungenSpeichern(true);
    DatenAnzeigen();
    if (AktMasch)
        AktMasch->DatenAnzeigen();
}

void Container_MaschWahl::CButTreiber_MouseUp(int32_t knopf)
{
    if (!MaschRiegelEingabe())
        return;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 5; ++i) {
        const bool da = MaschVorhanden[size_t(i)];
        const QString nr = QString::number(i + 1);
        MenuEintrag e;
        e.Tag = i;
        // New and copy list only empty slots, and delete lists only occupied slots other than the
        // current one; with all five occupied, the new and copy menus stay closed.
        if (knopf == 0 && !da)
            e.Text = SprachText("Neu : ", "New : ") + nr + ")";
        else if (knopf == 1 && !da)
            e.Text = SprachText("Kopiere Nach : ", "Copy to : ") + nr + ")";
        else if (knopf == 2 && da && !(AktMasch && AktMasch->Nr == i))
            e.Text = SprachText("Lösche : ", "Delete : ") + nr + ") " + MaschNamen[size_t(i)];
        else
            continue;
        menu.push_back(e);
    }
    if (menu.empty())
        return;
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // Only a slot the menu offered is acted on.
    if (std::none_of(menu.begin(), menu.end(), [tag](const MenuEintrag &e) { return e.Tag == tag; }))
        return;
    if (knopf == 0)
        NeueMasch(tag);
    else if (knopf == 1)
        KopiereMasch(tag);
    else
        LoescheMasch(tag);
}

void Container_MaschWahl::CButTreiberWahl_MouseUp()
{
    if (!MaschRiegelEingabe() || !AktMasch)
        return;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < TreiberNamen.size(); ++i) {
        // Types without a driver of their own have no name and are not offered.
        if (TreiberNamen[i].isEmpty())
            continue;
        MenuEintrag e;
        e.Text = TreiberNamen[i];
        e.Tag = i;
        e.Haken = AktMasch->DrvNr == i;
        menu.push_back(e);
    }
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // A tag the menu did not offer, or the driver already set, changes nothing.
    if (std::none_of(menu.begin(), menu.end(), [tag](const MenuEintrag &e) { return e.Tag == tag; })
        || tag == AktMasch->DrvNr)
        return;
    AktMasch->DrvNr = tag;
    // The machine is saved with the new DrvNr before any driver is created or connected.
    MaschSpeichern(true);
    DatenAnzeigen();
    // A machine that had no driver gets its own now, not only at the next start.
    if (!Drv)
        DrvErstellen();
    TreiberInit();
}

void Container_MaschWahl::TextMaschName_FocusReceived()
{
    // While input is locked, the field keeps its background and FokusAktiv stays false.
    if (!MaschRiegelEingabe())
        return;
    FokusAktiv = true;
    FeldHintergrund(mTextMaschName, FarbeTransp);
}

void Container_MaschWahl::TextMaschName_FocusLost()
{
    // Selection and FokusAktiv are reset even without a current machine.
    mTextMaschName->deselect();
    FokusAktiv = false;
    if (!AktMasch)
        return;
    const QString name = MaschNameBereinigt(mTextMaschName->text());
    // An unchanged cleaned name marks nothing as changed.
    if (name == AktMasch->Name())
        return;
    AktMasch->Name(name);
    // For DrvNr 2 or 3 with a driver, the new name is also sent as "$I=" plus the name and then
    // "$I", with the arguments 50 and 100.
    if ((AktMasch->DrvNr == 2 || AktMasch->DrvNr == 3) && Drv) {
        Drv->SendenWarte("$I=" + name, 50, false);
        Drv->SendenWarte("$I", 100, false);
    }
    MaschGeaendert(true);
    EinstGeaendert(true);
    DatenAnzeigen();
}

bool Container_MaschWahl::eventFilter(QObject *o, QEvent *e)
{
    if (o != mTextMaschName)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        TextMaschName_FocusReceived();
        break;
    case QEvent::FocusOut:
        TextMaschName_FocusLost();
        break;
    case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Return, Enter and Escape call FokusLoeschen and, like other keys, still reach the field.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
            FokusLoeschen();
        // Tab stays in the field: it is the page's only one.
        return k == Qt::Key_Tab || k == Qt::Key_Backtab;
    }
    case QEvent::Enter:
        // Hovering disables the field while input is locked, and leaving always re-enables it.
        mTextMaschName->setEnabled(MaschRiegelEingabe());
        break;
    case QEvent::Leave:
        mTextMaschName->setEnabled(true);
        break;
    default:
        break;
    }
    return false;
}
