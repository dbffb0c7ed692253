/*
 * Builds the panel where the copies are laid out on the sheet: material size, borders, distances,
 * column and row counts, the produced count, a measured distance and the rotation controls, each
 * inside a group box. WerteAnzeigen fills the fields from a values struct, FeldFarbe and
 * FeldMarken colour them for the checks, and SpracheEinstellen sets their texts. Editing runs
 * through eventFilter. mFelder maps each editable field to its set and axis. When a field loses
 * focus its entry goes to the matching NutzXxxEingeben function, and step keys move the focus
 * around a fixed cycle of fields.
 */
#include "panels/copies/Container_NutzEinteil.h"

#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "panels/copies/Container_Nutzen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The group boxes' tops: the controls' places are given on the panel.
int32_t GrpOben(int32_t grp)
{
    // Group 5 takes the default top of 432.
    switch (grp) {
    case 2:
        return 0;
    case 3:
        return 65;
    case 6:
        return 201;
    case 4:
        return 266;
    case 1:
        return 355;
    default:
        return 432;
    }
}

} // namespace

Container_NutzEinteil::Container_NutzEinteil(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContNutzEinteil");
    resize(125, 485);

    // Each group is 125 wide, sits at its GrpOben top and is stored in mGrp under its number,
    // which the lambdas below use to find a parent.
    auto grp = [this](int32_t i, const char *text, int32_t hoehe) {
        auto *g = new QGroupBox(text, this);
        ControlBenennen(g, "Grp", i);
        g->setGeometry(0, GrpOben(i), 125, hoehe);
        mGrp[i] = g;
    };
    grp(2, "Material", 61);
    grp(3, "Rand", 132);
    grp(6, "Abstand", 61);
    grp(4, "Nutz", 85);
    grp(1, "Mat", 73);
    grp(5, "Messen", 48);

    // Positions are given in panel coordinates and turned into coordinates inside the group by
    // subtracting its top. For example, label 10 at y 75 in group 3 (top 65) lands at y 10 within
    // that group.
    auto lab = [this](int32_t i, int32_t g, const char *text, int32_t x, int32_t y, int32_t w, int32_t h,
                      Qt::Alignment ausrichtung = Qt::AlignRight | Qt::AlignVCenter) {
        auto *l = new QLabel(QString::fromUtf8(text), mGrp[g]);
        ControlBenennen(l, "LabCap", i);
        l->setGeometry(x, y - GrpOben(g), w, h);
        l->setAlignment(ausrichtung);
        mLabCap[i] = l;
    };
    lab(30, 2, "X", 1, 10, 55, 20);
    lab(31, 2, "Y", 1, 34, 55, 20);
    lab(10, 3, "Links", 1, 75, 55, 20);
    lab(11, 3, "Unten", 1, 99, 55, 20);
    lab(12, 3, "Rechts", 1, 123, 55, 20);
    lab(13, 3, "Oben", 1, 147, 55, 20);
    lab(1, 6, "Spalte", 1, 211, 55, 20);
    lab(0, 6, "Reihe", 1, 235, 55, 20);
    lab(6, 4, "Spalten", 1, 276, 55, 20);
    lab(7, 4, "Reihen", 1, 300, 55, 20);
    lab(9, 4, "Produz.", 1, 324, 55, 20);
    lab(32, 1, "Winkel", 1, 366, 55, 20);
    lab(4, 5, "Shift-", 13, 446, 40, 18, Qt::AlignLeft | Qt::AlignVCenter);
    lab(5, 5, "Links", 13, 463, 40, 16, Qt::AlignLeft | Qt::AlignTop);
    // Label 5 is two lines, 16 high, under label 4.
    mLabCap[5]->setWordWrap(true);

    // Every field is 55 by 22, has no context menu and starts with a white background. Its y is
    // converted into group coordinates the same way as the labels.
    auto text = [this](const char *name, int32_t i, int32_t g, int32_t x, int32_t y, bool nurLesen) {
        auto *t = new QLineEdit(mGrp[g]);
        ControlBenennen(t, name, i);
        t->setGeometry(x, y - GrpOben(g), 55, 22);
        t->setReadOnly(nurLesen);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        return t;
    };
    // Index 0 and index 1 of each set sit 24 apart, 0 above 1. The read-only remaining-border
    // fields are left out of mFelder, so eventFilter ignores them.
    for (int32_t i = 0; i < 2; ++i) {
        const auto a = static_cast<size_t>(i);
        mTextGesMat[a] = text("TextGesMat", i, 2, 62, 10 + 24 * i, false);
        mTextRand[a] = text("TextRand", i, 3, 62, 75 + 24 * i, false);
        mTextRestRand[a] = text("TextRestRand", i, 3, 62, 123 + 24 * i, true);
        mTextAbstand[a] = text("TextAbstand", i, 6, 62, 211 + 24 * i, false);
        mTextAnzColRow[a] = text("TextAnzColRow", i, 4, 62, 276 + 24 * i, false);
        mFelder[mTextGesMat[a]] = {Satz::GesMat, i};
        mFelder[mTextRand[a]] = {Satz::Rand, i};
        mFelder[mTextAbstand[a]] = {Satz::Abstand, i};
        mFelder[mTextAnzColRow[a]] = {Satz::AnzColRow, i};
    }
    mTextAnzProduz = text("TextAnzProduz", -1, 4, 62, 324, true);
    mTextMessen = text("TextMessen", -1, 5, 70, 449, true);
    mTextMessen->setText("0");
    mTextMessen->setAlignment(Qt::AlignCenter);
    mTextMessen->setFrame(true);
    // Only the fields in mFelder receive focus and key handling. The map holds its keys as const
    // pointers, so installing the filter needs const_cast.
    for (const auto &[feld, satz] : mFelder)
        const_cast<QObject *>(feld)->installEventFilter(this);
    // The measured-distance field is not in mFelder, so it gets its own filter, which eventFilter
    // checks before the map.
    mTextMessen->installEventFilter(this);

    mCButZentrieren = new ClassCanvas(mGrp[3]);
    ControlBenennen(mCButZentrieren, "CButZentrieren");
    mCButZentrieren->setGeometry(22, 172 - GrpOben(3), 95, 20);
    mCButZentrieren->setFocusPolicy(Qt::NoFocus);
    ButZentrieren = std::make_unique<ClassStdButton>(mCButZentrieren, this);
    ButZentrieren->SetMenuStyle(1);
    StdButtonVerbinden(*ButZentrieren, [this] { CButZentrieren_MouseUp(); });

    mCButEckeDrehen = new ClassCanvas(mGrp[1]);
    ControlBenennen(mCButEckeDrehen, "CButEckeDrehen");
    mCButEckeDrehen->setGeometry(67, 366 - GrpOben(1), 53, 20);
    mCButEckeDrehen->setFocusPolicy(Qt::NoFocus);
    ButEckeDrehen = std::make_unique<ClassStdButton>(mCButEckeDrehen, this);
    ButEckeDrehen->SetMenuStyle(1);
    // This caption stands until WerteAnzeigen puts w.EckeDrehen on the button.
    ButEckeDrehen->SetCaption(QString::fromUtf8("0°"));
    StdButtonVerbinden(*ButEckeDrehen, [this] { CButEckeDrehen_MouseUp(); });

    for (int32_t i = 0; i < 2; ++i) {
        auto *c = new ClassCanvas(mGrp[1]);
        ControlBenennen(c, "CanvPaarGedreht", i);
        // The two rotation pictures sit side by side at x 7 and 67 under the rotate button.
        c->setGeometry(i == 0 ? 7 : 67, 390 - GrpOben(1), 53, 34);
        c->setFocusPolicy(Qt::NoFocus);
        c->Paint = [this, i](Grafik &g) { CanvPaarGedreht_Paint(i, g); };
        c->MouseDown = [](int32_t, int32_t) {
            // Clearing the focus first lets a field that is being edited take its entry before the
            // click acts, as in KeyDown. Returning true marks the press as handled.
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, i](int32_t, int32_t) { CanvPaarGedreht_MouseUp(i); };
        mCanvPaarGedreht[static_cast<size_t>(i)] = c;
    }
    ContainerSchriftSetzen(this);
}

Container_NutzEinteil::~Container_NutzEinteil() = default;

QGroupBox *Container_NutzEinteil::Grp(int32_t i) const
{
    // Only groups 1 to 6 are built, so any other number gives nullptr; LabCap behaves the same for
    // label numbers that were never created.
    const auto it = mGrp.find(i);
    return it == mGrp.end() ? nullptr : it->second;
}

QLabel *Container_NutzEinteil::LabCap(int32_t i) const
{
    const auto it = mLabCap.find(i);
    return it == mLabCap.end() ? nullptr : it->second;
}

QLineEdit *Container_NutzEinteil::Feld(const std::array<QLineEdit *, 2> &satz, int32_t i)
{
    // Any index other than 0 or 1 gives nullptr rather than reading outside the pair.
    return i == 0 || i == 1 ? satz[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_NutzEinteil::Feld(Satz s, int32_t i) const
{
    switch (s) {
    case Satz::GesMat:
        return TextGesMat(i);
    case Satz::Rand:
        return TextRand(i);
    case Satz::Abstand:
        return TextAbstand(i);
    case Satz::AnzColRow:
        return TextAnzColRow(i);
    }
    return nullptr;
}

ClassCanvas *Container_NutzEinteil::CanvPaarGedreht(int32_t i) const
{
    return i == 0 || i == 1 ? mCanvPaarGedreht[static_cast<size_t>(i)] : nullptr;
}

// Both axes are set in one pass. While GitHals is set, the count fields are disabled, the material
// and border fields become read-only and the rotation group is disabled. Each distance field
// follows its own AbstandEnabled flag.
void Container_NutzEinteil::WerteAnzeigen(const NutzEinteilWerte &w)
{
    for (size_t i = 0; i < 2; ++i) {
        mTextAnzColRow[i]->setText(w.AnzColRow[i]);
        mTextGesMat[i]->setText(w.GesMat[i]);
        mTextRand[i]->setText(w.Rand[i]);
        mTextRestRand[i]->setText(w.RestRand[i]);
        mTextAbstand[i]->setText(w.Abstand[i]);
        mTextAbstand[i]->setEnabled(w.AbstandEnabled[i]);
        mTextAnzColRow[i]->setEnabled(!w.GitHals);
        mTextGesMat[i]->setReadOnly(w.GitHals);
        mTextRand[i]->setReadOnly(w.GitHals);
    }
    mTextAnzProduz->setText(w.AnzProduz);
    ButEckeDrehen->SetCaption(w.EckeDrehen);
    mGrp[1]->setEnabled(!w.GitHals);
    // Both pictures are repainted, since their drawing depends on the values just shown.
    for (ClassCanvas *c : mCanvPaarGedreht)
        c->Invalidate();
}

// Only material, border, count and remaining-border fields are handled here. Any other field
// returns false, while one of these four returns true even when the index finds no field and
// nothing is coloured.
bool Container_NutzEinteil::FeldFarbe(PruefFeld feld, int32_t i, uint32_t farbe)
{
    QLineEdit *t = nullptr;
    switch (feld) {
    case PruefFeld::GesMat:
        t = TextGesMat(i);
        break;
    case PruefFeld::Rand:
        t = TextRand(i);
        break;
    case PruefFeld::AnzColRow:
        t = TextAnzColRow(i);
        break;
    case PruefFeld::RestRand:
        t = TextRestRand(i);
        break;
    default:
        return false;
    }
    if (t)
        FeldHintergrund(t, farbe);
    return true;
}

void Container_NutzEinteil::FeldMarken(int32_t achse, const NutzFeldMarken &m)
{
    // Only axis 0 or 1 is accepted. A marked field turns yellow and an unmarked one returns to
    // transparent, so an earlier mark disappears once it is no longer reported.
    if (achse != 0 && achse != 1)
        return;
    auto farbe = [](bool gelb) { return gelb ? PruefGelb : FarbeTransp; };
    FeldHintergrund(TextRand(achse), farbe(m.Rand));
    FeldHintergrund(TextAnzColRow(achse), farbe(m.AnzColRow));
    FeldHintergrund(TextRestRand(achse), farbe(m.RestRand));
}

void Container_NutzEinteil::SpezFktAnzeigen(bool spezFkt)
{
    // Only the rotate button and the second picture are disabled; the first picture stays usable.
    ButEckeDrehen->SetEnabled(!spezFkt);
    mCanvPaarGedreht[1]->setEnabled(!spezFkt);
}

void Container_NutzEinteil::SpracheEinstellen()
{
    ButZentrieren->SetCaption(SprachText("Zentrieren", "Centering"));
    mGrp[1]->setTitle(SprachText("Drehen", "Rotate"));
    mGrp[3]->setTitle(SprachText(QString::fromUtf8("Ränder"), "Borders"));
    mGrp[4]->setTitle(SprachText("Nutzen", "Part"));
    mGrp[5]->setTitle(SprachText("Messen", "Measure"));
    mGrp[6]->setTitle(SprachText(QString::fromUtf8("Abstände"), "Distances"));
    // Labels 4, 30, 31 and 32, and the title of group 2, are not in this table and keep the text
    // set in the constructor.
    const struct
    {
        int32_t Nr;
        const char *De, *En;
    } texte[] = {{0, "Reihe", "Row"},         {1, "Spalte", "Column"}, {5, "Links", "Left"},
                 {6, "Spalten", "Columns"},   {7, "Reihen", "Rows"},   {9, "Produz.", "Produced"},
                 {10, "Links", "Left"},       {11, "Unten", "Bottom"}, {12, "Rechts", "Right"},
                 {13, "Oben", "Top"}};
    for (const auto &t : texte)
        mLabCap[t.Nr]->setText(SprachText(t.De, t.En));
}

bool Container_NutzEinteil::eventFilter(QObject *o, QEvent *e)
{
    // The measured-distance field drops the focus as soon as it gets it and lets the event go on.
    if (o == mTextMessen) {
        // The measured distance never keeps the focus.
        if (e->type() == QEvent::FocusIn)
            mTextMessen->clearFocus();
        return false;
    }
    const auto it = mFelder.find(o);
    if (it == mFelder.end())
        return false;
    const auto [satz, i] = it->second;
    // Focus events are always passed on to the field. A key press is consumed only when KeyDown
    // returns true.
    switch (e->type()) {
    case QEvent::FocusIn:
        FocusReceived(Feld(satz, i));
        return false;
    case QEvent::FocusOut:
        FocusLost(satz, i);
        return false;
    case QEvent::KeyPress:
        return KeyDown(satz, i, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

void Container_NutzEinteil::FocusReceived(QLineEdit *t)
{
    FokusAktiv = true;
    // The field loses any check colour while it is being edited.
    FeldHintergrund(t, FarbeTransp);
}

void Container_NutzEinteil::FocusLost(Satz s, int32_t i)
{
    QLineEdit *t = Feld(s, i);
    // The selection is removed before the entry is read, and nothing is read when no project is
    // loaded.
    t->deselect();
    FokusAktiv = false;
    if (!AktPrj)
        return;
    const auto a = static_cast<size_t>(i);
    // A sheet shown whole stays whole when the entry makes it larger or
    // smaller, or new copies lie beyond the old window unseen; a window the
    // user zoomed to stays as it is.
    const bool ganz = ContNutzen && ContNutzen->ZeigtGanzenBogen();
    bool neu = false;
    switch (s) {
    // Only a change of counts or distances zooms the project. Material and border entries change
    // the values without a zoom.
    case Satz::AnzColRow:
        neu = NutzAnzahlEingeben(i, TextZuInt(t->text()));
        if (neu)
            ZoomProjekt();
        break;
    case Satz::Abstand:
        neu = NutzAbstandEingeben(i, ZahlEingabe(NutzAbstandAnzeige(i), t, 2));
        if (neu)
            ZoomProjekt();
        break;
    case Satz::GesMat:
        neu = NutzGesMatEingeben(i, ZahlEingabe(AktPrj->GesMat[a], t, 2));
        break;
    case Satz::Rand:
        neu = NutzRandEingeben(i, ZahlEingabe(AktPrj->EckePos[a], t, 2));
        break;
    }
    // Zooms to the full sheet only when the entry changed something, the whole sheet was shown
    // before, and after the entry it no longer fits.
    if (neu && ganz && ContNutzen && !ContNutzen->ZeigtGanzenBogen())
        ContNutzen->ZoomVoll();
}

QLineEdit *Container_NutzEinteil::Nachbar(Satz s, int32_t i, bool vor) const
{
    // The cycle runs material, border, distance and then count, with X before Y in each. Stepping
    // past the last field wraps to the first.
    const std::array<QLineEdit *, 8> kreis{mTextGesMat[0], mTextGesMat[1], mTextRand[0],    mTextRand[1],
                                           mTextAbstand[0], mTextAbstand[1], mTextAnzColRow[0], mTextAnzColRow[1]};
    const QLineEdit *von = Feld(s, i);
    size_t k = 0;
    while (k < kreis.size() && kreis[k] != von)
        ++k;
    for (size_t schritt = 1; schritt < kreis.size(); ++schritt) {
        // Going back from the first field gives index 7, the last count field. Going forward from
        // border 1 with both distance fields disabled skips indexes 4 and 5 and lands on the first
        // count field.
        const size_t j = vor ? (k + schritt) % kreis.size() : (k + kreis.size() - schritt) % kreis.size();
        QLineEdit *t = kreis[j];
        const bool abstand = t == mTextAbstand[0] || t == mTextAbstand[1];
        if (!abstand || t->isEnabled())
            return t;
    }
    return nullptr;
}

bool Container_NutzEinteil::KeyDown(Satz s, int32_t i, QKeyEvent *e)
{
    // When FeldVorzeichen handles the typed text, the key goes no further.
    if (FeldVorzeichen(Feld(s, i), e->text()))
        return true;
    // A nonzero value from FeldSchritt is a step: a positive step moves forward in the cycle and a
    // negative one moves back.
    if (const int32_t schritt = FeldSchritt(e)) {
        // The entry is taken first: it can disable a step field of the cycle.
        FokusLoeschen();
        if (QLineEdit *n = Nachbar(s, i, schritt > 0))
            n->setFocus(Qt::OtherFocusReason);
        return false;
    }
    switch (e->key()) {
    // Escape clears the focus and then shows the panel's data again through NutzenDatenAnzeigen,
    // consuming the key.
    case Qt::Key_Escape:
        FokusLoeschen();
        NutzenDatenAnzeigen();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The field keeps the focus.
        return true;
    default:
        return false;
    }
}
