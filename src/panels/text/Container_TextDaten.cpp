/*
 * Builds the text data page in three group boxes (text, font, position) and writes each edit back
 * into the current text AktText. Fields commit when they lose focus, menu buttons and style icons
 * commit on click, and the anchor canvas commits on mouse down. Accepted value changes end in the
 * file-local NeuBerechnen, which forwards to the text panel, and rejected entries call Zeigen to
 * restore the shown values. Deleting or converting a text instead marks the project changed and
 * redraws. eventFilter routes focus and key events of the four line edits to their handlers, and
 * GrpEnable stores the enabled state in mAn for WerteAnzeigen.
 */
#include "panels/text/Container_TextDaten.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassFont.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/text/TextAnzeige.h"
#include "model/text/TextEingabe.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/text/Container_Text.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Icon numbers of the small sheet, member 0 / 1.
constexpr int32_t StilIcon[4][2] = {{0, 1}, {2, 3}, {6, 7}, {4, 5}};
// Panel positions of member 0 / 1 (bold stands reversed).
constexpr int32_t StilPos[4][2][2] = {{{5, 243}, {31, 243}},
                                      {{31, 278}, {5, 278}},
                                      {{71, 243}, {97, 243}},
                                      {{71, 278}, {97, 278}}};
// The names are indexed by Stil, like StilIcon and StilPos, and each name serves both members of
// its set.
const char *const StilName[4] = {"CIcoKursiv", "CIcoFett", "CIcoGefuellt", "CIcoGespiegelt"};

// The text being edited is the project's own (not the default of an empty project).
bool ImProjekt()
{
    if (!AktPrj || !AktText)
        return false;
    const int32_t n = AktText->TextNr();
    // A text counts only if its number is in range and the project's slot at that number holds
    // this very object, so a text with a stale number or one missing from ClsText fails.
    return n >= 0 && n <= AktPrj->LastText() && AktPrj->ClsText[static_cast<size_t>(n)] == AktText;
}

// Forwards to the text panel and does nothing once that panel is gone.
void NeuBerechnen()
{
    if (ContText)
        ContText->NeuBerechnen();
}

// Redisplays the current text as current; the field handlers use this to undo a rejected entry.
void Zeigen()
{
    if (ContText && AktText)
        ContText->DatenAnzeigen(*AktText, true);
}

void FeldFarbe(QLineEdit *t, uint32_t farbe)
{
    QPalette p = t->palette();
    // QColor::fromRgb reads the low 24 bits as red, green and blue and ignores the alpha byte.
    p.setColor(QPalette::Text, QColor::fromRgb(farbe));
    t->setPalette(p);
}

// A deleted text's tool may have left the job: the magazine's findings and the
// checks follow.
void MagazinNachLoeschen()
{
    if (WkzWechsler)
        WkzWechsler->MagazinTesten();
}

} // namespace

Container_TextDaten::Container_TextDaten(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContTextDaten");
    resize(125, 445);
    setFocusPolicy(Qt::NoFocus);

    // The groups span y 0 to 89 (text), 95 to 309 (font) and 315 to 421 (position).
    const int32_t grpTop[3] = {0, 95, 315};
    const int32_t grpHoehe[3] = {90, 215, 107};
    const char *grpCap[3] = {"Text", "Schrift", "Pos"};
    for (int32_t i = 0; i < 3; ++i) {
        auto *g = new QGroupBox(grpCap[i], this);
        ControlBenennen(g, "Grp", i);
        g->setGeometry(0, grpTop[i], 125, grpHoehe[i]);
        mGrp[static_cast<size_t>(i)] = g;
    }
    // Controls are placed in panel coordinates; inside a group box they move by its corner.
    auto in = [this](int32_t grp, QWidget *w, int32_t x, int32_t y, int32_t b, int32_t h) {
        // For example, the height field at panel y 136 in group 1 (top 95) lands at y 41 inside
        // the box.
        w->setGeometry(x, y - mGrp[static_cast<size_t>(grp)]->y(), b, h);
    };
    auto feld = [this, &in](int32_t grp, const QString &name, int32_t x, int32_t y, int32_t b) {
        auto *t = new QLineEdit(mGrp[static_cast<size_t>(grp)]);
        ControlBenennen(t, name);
        in(grp, t, x, y, b, 22);
        t->setContextMenuPolicy(Qt::NoContextMenu);
        // The panel filters each field's events itself, and eventFilter dispatches them by field.
        t->installEventFilter(this);
        return t;
    };
    auto knopf = [this, &in](int32_t grp, const QString &name, int32_t x, int32_t y, int32_t b,
                             std::unique_ptr<ClassStdButton> &but, int32_t stil) {
        auto *c = new ClassCanvas(mGrp[static_cast<size_t>(grp)]);
        ControlBenennen(c, name);
        in(grp, c, x, y, b, 20);
        c->setFocusPolicy(Qt::NoFocus);
        but = std::make_unique<ClassStdButton>(c, this);
        but->SetMenuStyle(stil);
        return c;
    };
    auto label = [this, &in](int32_t grp, int32_t i, const QString &text, int32_t x, int32_t y, int32_t b) {
        auto *l = new QLabel(text, mGrp[static_cast<size_t>(grp)]);
        ControlBenennen(l, "LabCap", i);
        in(grp, l, x, y, b, 20);
        mLabCap[static_cast<size_t>(i)] = l;
    };

    mTextTxt = feld(0, "TextTxt", 5, 16, 115);
    // The text field starts disabled; GrpEnable or the creation of a new text enables it.
    mTextTxt->setEnabled(false);
    mCButNeu = knopf(0, "CButNeu", 5, 41, 43, ButNeu, 0);
    mCButLoeschen = knopf(0, "CButLoeschen", 50, 41, 68, ButLoeschen, 0);
    mCButTextUmwandeln = knopf(0, "CButTextUmwandeln", 50, 64, 68, ButTextUmwandeln, 0);
    StdButtonVerbinden(*ButNeu, [this] { CButNeu_MouseUp(); });
    StdButtonVerbinden(*ButLoeschen, [this] { CButLoeschen_MouseUp(); });
    StdButtonVerbinden(*ButTextUmwandeln, [this] { CButTextUmwandeln_MouseUp(); });

    label(1, 0, "Font", 5, 111, 35);
    label(1, 1, QString::fromUtf8("Höhe"), 5, 136, 41);
    label(1, 6, "Breite", 5, 161, 41);
    label(1, 2, "Abstand", 5, 186, 50);
    label(1, 8, "Winkel", 5, 211, 41);
    mCButFont = knopf(1, "CButFont", 45, 111, 73, ButFont, 1);
    mTextHoehe = feld(1, "TextHoehe", 70, 136, 50);
    mCButBreite = knopf(1, "CButBreite", 70, 161, 48, ButBreite, 1);
    mCButAbstand = knopf(1, "CButAbstand", 70, 186, 48, ButAbstand, 1);
    mCButWinkel = knopf(1, "CButWinkel", 70, 211, 48, ButWinkel, 1);
    for (ClassCanvas *c : {mCButFont, mCButBreite, mCButAbstand, mCButWinkel}) {
        // Each button's handler passes its own canvas, and MenuWahl uses that canvas to tell the
        // four menus apart.
        ClassStdButton *b = c == mCButFont ? ButFont.get()
                            : c == mCButBreite ? ButBreite.get()
                            : c == mCButAbstand ? ButAbstand.get()
                                                : ButWinkel.get();
        StdButtonVerbinden(*b, [this, c] { MenuWahl(c); });
    }

    for (int32_t s = 0; s < 4; ++s)
        for (int32_t i = 0; i < 2; ++i) {
            auto *c = new ClassCanvas(mGrp[1]);
            ControlBenennen(c, StilName[s], i);
            in(1, c, StilPos[s][i][0], StilPos[s][i][1], 22, 23);
            c->setFocusPolicy(Qt::NoFocus);
            auto &ico = Ico[static_cast<size_t>(s)][static_cast<size_t>(i)];
            ico = std::make_unique<ClassStdIcon>(c, this, StilIcon[s][i], -1);
            ClassStdIcon *p = ico.get();
            c->MouseEnter = [p] { p->SetMouseOver(true); };
            c->MouseExit = [p] { p->SetMouseOver(false); };
            // Returning true takes the press; the style itself changes on release, in
            // CIco_MouseUp.
            c->MouseDown = [](int32_t, int32_t) {
                FokusLoeschen();
                return true;
            };
            // stil and i are captured by value, so each of the eight icons reports its own set and
            // member.
            const Stil stil = static_cast<Stil>(s);
            c->MouseUp = [this, stil, i](int32_t, int32_t) { CIco_MouseUp(stil, i); };
            mCIco[static_cast<size_t>(s)][static_cast<size_t>(i)] = c;
        }
    // Bold is shown, never switched.
    for (auto &ico : Ico[Fett])
        ico->SetEnabled(false);

    label(2, 3, "Pos X", 5, 331, 41);
    label(2, 4, "Pos Y", 5, 356, 41);
    label(2, 7, "Hotspot", 5, 387, 48);
    mTextPos[0] = feld(2, "TextPosX", 70, 331, 50);
    mTextPos[1] = feld(2, "TextPosY", 70, 356, 50);
    mCanvHotSpot = new ClassCanvas(mGrp[2]);
    ControlBenennen(mCanvHotSpot, "CanvHotSpot");
    in(2, mCanvHotSpot, 54, 381, 66, 35);
    mCanvHotSpot->setFocusPolicy(Qt::NoFocus);
    // Mouse tracking delivers moves without a pressed button, so the hover mark follows the
    // pointer.
    mCanvHotSpot->setMouseTracking(true);
    mCanvHotSpot->Paint = [this](Grafik &g) { CanvHotSpot_Paint(g); };
    mCanvHotSpot->MouseMove = [this](int32_t x, int32_t y) { CanvHotSpot_MouseMove(x, y); };
    mCanvHotSpot->MouseDown = [this](int32_t, int32_t) { return CanvHotSpot_MouseDown(); };

    setTabOrder(mTextTxt, mTextHoehe);
    setTabOrder(mTextHoehe, mTextPos[0]);
    setTabOrder(mTextPos[0], mTextPos[1]);

    // The hover position starts at KeinWert rather than at a zone of the grid.
    HotspotMaus = {KeinWert, 0};
    // Marks member 0 of each of the four switches until the first WerteAnzeigen sets the real
    // state.
    for (int32_t s = 0; s < 4; ++s)
        SetIndexBut(static_cast<Stil>(s), 0);
    ContainerSchriftSetzen(this);
}

Container_TextDaten::~Container_TextDaten() = default;

QGroupBox *Container_TextDaten::Grp(int32_t i) const
{
    return i >= 0 && i < 3 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_TextDaten::LabCap(int32_t i) const
{
    return i >= 0 && i < 9 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_TextDaten::CIco(Stil s, int32_t i) const
{
    // Only i is checked; s must be one of the four Stil values.
    return (i == 0 || i == 1) ? mCIco[static_cast<size_t>(s)][static_cast<size_t>(i)] : nullptr;
}

void Container_TextDaten::SetIndexBut(Stil s, int32_t v)
{
    for (int32_t i = 0; i < 2; ++i)
        Ico[static_cast<size_t>(s)][static_cast<size_t>(i)]->SetMark(i == v ? 1 : 0);
}

void Container_TextDaten::WerteAnzeigen(const TextAnzeigeWerte &w)
{
    for (QLineEdit *t : {mTextTxt, mTextHoehe, mTextPos[0], mTextPos[1]})
        FeldFarbe(t, w.Farbe);
    for (ClassStdButton *b : {ButFont.get(), ButBreite.get(), ButAbstand.get(), ButWinkel.get()})
        b->SetTextColor(w.Farbe);
    mTextTxt->setText(w.Txt);
    ButFont->SetCaption(w.FontName);
    mTextHoehe->setText(w.Hoehe);
    ButBreite->SetCaption(w.Breite);
    ButAbstand->SetCaption(w.Abstand);
    ButWinkel->SetCaption(w.Winkel);
    mTextPos[0]->setText(w.PosX);
    mTextPos[1]->setText(w.PosY);
    // Member 1 of the filled switch is usable only while the panel is enabled and the display
    // values allow filling; member 0 keeps the state GrpEnable gave it.
    Ico[Gefuellt][1]->SetEnabled(mAn && w.GefuelltAn);
    SetIndexBut(Gefuellt, w.IndexButGefuellt);
    SetIndexBut(Kursiv, w.IndexButKursiv);
    SetIndexBut(Fett, w.IndexButFett);
    SetIndexBut(Gespiegelt, w.IndexButGespiegelt);
    // The anchor canvas paints from AktText->HotSpot, so it is only invalidated here.
    mCanvHotSpot->Invalidate();
}

void Container_TextDaten::GrpEnable(bool an)
{
    mAn = an;
    mGrp[1]->setEnabled(an);
    mGrp[2]->setEnabled(an);
    mTextTxt->setEnabled(an);
    // ButNeu is left out of the list, so a new text can still be created while the rest of the
    // page is off.
    for (ClassStdButton *b : {ButLoeschen.get(), ButTextUmwandeln.get(), ButAbstand.get(), ButBreite.get(),
                              ButFont.get(), ButWinkel.get()})
        b->SetEnabled(an);
    mCanvHotSpot->setEnabled(an);
    // Bold is left out and keeps the disabled state set in the constructor.
    for (size_t i = 0; i < 2; ++i)
        for (Stil s : {Gefuellt, Kursiv, Gespiegelt})
            Ico[s][i]->SetEnabled(an);
}

void Container_TextDaten::SpracheEinstellen()
{
    ButNeu->SetCaption(SprachText("Neu", "New"));
    ButLoeschen->SetCaption(SprachText(QString::fromUtf8("Löschen"), "Delete"));
    ButTextUmwandeln->SetCaption(SprachText("Zu Gruppe", "To group"));
    mGrp[1]->setTitle(SprachText("Schriftart", "Font"));
    mLabCap[1]->setText(SprachText(QString::fromUtf8("Höhe"), "Height"));
    mLabCap[2]->setText(SprachText("Abstand", "Distance"));
    mLabCap[6]->setText(SprachText("Breite", "Width"));
    mLabCap[8]->setText(SprachText("Winkel", "Angle"));
}

bool Container_TextDaten::eventFilter(QObject *o, QEvent *e)
{
    auto *t = qobject_cast<QLineEdit *>(o);
    // Events of other objects, and of line edits that are not among the four fields, go to the
    // base filter.
    if (!t || (t != mTextTxt && t != mTextHoehe && t != mTextPos[0] && t != mTextPos[1]))
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        FokusAktiv = true;
        FeldHintergrund(t, FarbeTransp);
        // Returning false lets the line edit still handle the event itself.
        return false;
    case QEvent::FocusOut:
        if (t == mTextTxt)
            TextTxt_FocusLost();
        else if (t == mTextHoehe)
            TextHoehe_FocusLost();
        else
            TextPos_FocusLost(t == mTextPos[0] ? 0 : 1);
        return false;
    case QEvent::KeyPress:
        if (t == mTextTxt)
            return TextTxt_KeyDown(static_cast<QKeyEvent *>(e));
        // The height field and both position fields share one key handler.
        return ZahlFeld_KeyDown(t, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

bool Container_TextDaten::TextTxt_KeyDown(QKeyEvent *e)
{
    // Enter clears focus and puts it back on the field; returning true keeps the key from the line
    // edit.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        FokusLoeschen();
        mTextTxt->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const QString s = e->text();
    if (s.isEmpty())
        return false;
    const uint32_t c = s.at(0).unicode();
    // Control characters and DEL pass to the line edit, so editing keys such as Backspace keep
    // working.
    if (c < 32 || c == 127)
        return false;
    // Without a font nothing can be engraved, so nothing printable is taken.
    if (!AktText || !AktText->CFont)
        return true;
    // A printable character is blocked (true) when it lies beyond Latin-1 or the font lacks it;
    // 'A', for example, passes only if CharVorhanden finds it.
    return c > 255 || !AktText->CFont->CharVorhanden(s);
}

void Container_TextDaten::TextTxt_FocusLost()
{
    mTextTxt->deselect();
    FokusAktiv = false;
    // An edit to a text that is not the project's own is dropped.
    if (!ImProjekt())
        return;
    const QString t = mTextTxt->text();
    // Clearing the field deletes the text and renumbers the rest, so text numbers match slots
    // again as ImProjekt requires.
    if (t.isEmpty()) {
        AktPrj->LoescheText(AktText->TextNr());
        AktPrj->NummeriereTexte();
        MagazinNachLoeschen();
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    } else if (t != AktText->Txt) {
        AktText->Txt = t;
        NeuBerechnen();
    }
}

void Container_TextDaten::CButNeu_MouseUp()
{
    if (!AktPrj)
        return;
    // The new text copies its settings from the current one, or from a default ClassText when
    // there is none.
    const std::shared_ptr<ClassText> m = AktText ? AktText : std::make_shared<ClassText>();
    auto t = AktPrj->AddText();
    AktText = t;
    t->Txt = "TEXT";
    t->FontName(m->FontName());
    t->FontNr = m->FontNr;
    t->Hoehe = m->Hoehe;
    t->Kursiv = m->Kursiv;
    t->Fett = m->Fett;
    t->Winkel = m->Winkel;
    t->FaktBreite = m->FaktBreite;
    t->FaktAbstand = m->FaktAbstand;
    t->WkzNr(m->WkzNr());
    t->WkzTiefe(m->mWkzTiefe);
    t->HotSpot = m->HotSpot;
    // NeuerTextPos gets the previous position, the height, the angle, the project size and whether
    // the new text is the project's first (LastText 0).
    t->Pos = NeuerTextPos(m->Pos, t->Hoehe, t->Winkel, AktPrj->GroesseX(), AktPrj->GroesseY(),
                          AktPrj->LastText() == 0);
    // Sorting runs before TextGruppeNeu, and NeuBerechnen below sorts again.
    if (ContText)
        ContText->TextSortieren();
    AktPrj->TextGruppeNeu(*t);
    AktPrj->TextVorhanden();
    NeuBerechnen();
    if (ContZeich)
        ContZeich->FktText(enMaus::Abbruch, nullptr);
    // Focus and selection go to the field, so typing replaces the placeholder "TEXT".
    mTextTxt->setEnabled(true);
    mTextTxt->setFocus(Qt::OtherFocusReason);
    mTextTxt->selectAll();
    if (ContText)
        ContText->ButTextMenu[1]->SetEnabled(true);
}

void Container_TextDaten::CButLoeschen_MouseUp()
{
    if (!ImProjekt())
        return;
    // Nothing is deleted unless the dialog confirms.
    if (!MeldungAnzeigen(SprachText(QString::fromUtf8("Text Löschen ?"), "Text Delete ?"), QString(), 4))
        return;
    AktPrj->LoescheText(AktText->TextNr());
    MagazinNachLoeschen();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_TextDaten::CButTextUmwandeln_MouseUp()
{
    if (!ImProjekt())
        return;
    if (!MeldungAnzeigen(SprachText("Text in Gruppe umwandeln ?", "Convert text to group ?"), QString(), 2))
        return;
    // The local shared_ptr keeps the text alive while it is dissolved and removed from the
    // project.
    const std::shared_ptr<ClassText> t = AktText;
    t->Aufloesen();
    AktPrj->LoescheText(t->TextNr());
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_TextDaten::TextHoehe_FocusLost()
{
    mTextHoehe->deselect();
    FokusAktiv = false;
    if (!AktText || !AktPrj)
        return;
    // An entry without a number changes nothing.
    if (!EingabeHatZahl(mTextHoehe->text())) {
        Zeigen();
        return;
    }
    // TextHoeheNeu returns no value when it rejects the height for this project size, and the
    // field is then restored.
    const auto v = TextHoeheNeu(ZahlEingabe(AktText->Hoehe, mTextHoehe, 2), AktPrj->GroesseX(), AktPrj->GroesseY());
    if (!v) {
        Zeigen();
        return;
    }
    // An unchanged value skips the full recomputation.
    if (*v == AktText->Hoehe)
        return;
    AktText->Hoehe = *v;
    NeuBerechnen();
}

void Container_TextDaten::TextPos_FocusLost(int32_t achse)
{
    QLineEdit *t = mTextPos[static_cast<size_t>(achse)];
    t->deselect();
    FokusAktiv = false;
    if (!AktText || !AktPrj)
        return;
    if (!EingabeHatZahl(t->text())) {
        Zeigen();
        return;
    }
    // ziel refers to X or Y inside the text itself, so the assignment below writes the text
    // directly.
    int32_t &ziel = achse == 0 ? AktText->Pos.X : AktText->Pos.Y;
    const auto v = TextPosNeu(ZahlEingabe(ziel, t, 2), achse == 0 ? AktPrj->GroesseX() : AktPrj->GroesseY());
    if (!v) {
        Zeigen();
        return;
    }
    if (*v == ziel)
        return;
    ziel = *v;
    NeuBerechnen();
}

bool Container_TextDaten::ZahlFeld_KeyDown(QLineEdit *t, QKeyEvent *e)
{
    // Sign keys are handled by FeldVorzeichen before anything else.
    if (FeldVorzeichen(t, e->text()))
        return true;
    if (e->key() == Qt::Key_Escape) {
        FokusLoeschen();
        Zeigen();
        return true;
    }
    const int32_t schritt = FeldSchritt(e);
    if (schritt == 0)
        return false;
    const std::array<QLineEdit *, 3> ring{mTextHoehe, mTextPos[0], mTextPos[1]};
    int32_t k = 0;
    while (k < 3 && ring[static_cast<size_t>(k)] != t)
        ++k;
    // Adding 3 keeps the index non-negative: from X (k 1) a step of -1 gives (1 - 1 + 3) % 3 = 0,
    // the height field, and from Y (k 2) a step of +1 wraps to 0 as well. Returning false still
    // passes the key to the line edit.
    ring[static_cast<size_t>((k + schritt + 3) % 3)]->setFocus(Qt::OtherFocusReason);
    return false;
}

void Container_TextDaten::MenuWahl(ClassCanvas *knopf)
{
    if (!AktText)
        return;
    ClassText &t = *AktText;
    std::vector<MenuEintrag> menu;
    int32_t *feld = nullptr;
    // Spacing offers 0% to 100% and width 30% to 150%, in steps of 10; the tag is the stored
    // factor, so a width tag of 12 means 120%.
    if (knopf == mCButAbstand || knopf == mCButBreite) {
        feld = knopf == mCButAbstand ? &t.FaktAbstand : &t.FaktBreite;
        const int32_t von = knopf == mCButAbstand ? 0 : 3;
        const int32_t bis = knopf == mCButAbstand ? 10 : 15;
        for (int32_t v = von; v <= bis; ++v)
            menu.push_back({QString::number(v * 10) + "%", v, v == *feld, false, {}});
    } else if (knopf == mCButWinkel) {
        feld = &t.Winkel;
        // The angle is stored as a quarter-turn count from 0 to 3 and shown as 0° to 270°.
        for (int32_t v = 0; v <= 3; ++v)
            menu.push_back({QString::number(v * 90) + QString::fromUtf8(" °"), v, v == *feld, false, {}});
    } else {
        // Fonts are listed by index; an empty slot shows an empty name but still gets its index as
        // tag.
        for (size_t v = 0; v < FontListe.size(); ++v)
            menu.push_back({FontListe[v] ? FontListe[v]->FontName : QString(), static_cast<int32_t>(v),
                            static_cast<int32_t>(v) == t.FontNr, false, {}});
    }
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    // A result counts only if it equals one of the listed tags; anything else changes nothing.
    const bool gueltig = std::any_of(menu.begin(), menu.end(), [wahl](const MenuEintrag &m) { return m.Tag == wahl; });
    if (!gueltig)
        return;
    // Spacing, width and angle store the tag directly, while a font is set by its name rather than
    // through FontNr.
    if (feld)
        *feld = wahl;
    else
        t.FontName(FontListe[static_cast<size_t>(wahl)]->FontName);
    NeuBerechnen();
}

void Container_TextDaten::CIco_MouseUp(Stil s, int32_t i)
{
    // Disabled icons ignore clicks, and this includes both bold members.
    if (!AktText || !Ico[s][static_cast<size_t>(i)]->Enabled())
        return;
    SetIndexBut(s, i);
    // The array follows Stil order, so s picks the matching field of the text.
    int32_t *felder[4] = {&AktText->Kursiv, &AktText->Fett, &AktText->Gefuellt, &AktText->Gespiegelt};
    *felder[s] = i;
    NeuBerechnen();
}

void Container_TextDaten::CanvHotSpot_Paint(Grafik &g)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    // w / 6 is an integer division done before the conversion, so the canvas width of 66 gives d =
    // 11.
    const double d = w / 6;
    const int32_t m = h / 2;
    CanvTextZeichnen(mCanvHotSpot, g);
    g.SetDrawingColor(0x000000);
    g.SetPenSize(2);
    // The black shapes start at x 4, 19, 34 and 49; with d = 11, each spans 11 pixels.
    for (int32_t x0 : {4, 49}) {
        g.DrawLine(x0, 6, x0 + d, 6);
        g.DrawLine(x0 + d * 0.5, 6, x0 + d * 0.5, h - 7);
    }
    g.DrawLine(19, 6, 19, h - 7);
    g.DrawLine(19, 6, 19 + d, 6);
    g.DrawLine(19, h - 7, 19 + d, h - 7);
    g.DrawLine(19, m, 19 + d - 3, m);
    g.DrawLine(34, 6, 34 + d, h - 7);
    g.DrawLine(34 + d, 6, 34, h - 7);
    g.SetPenSize(1);
    // Without a current text, the anchor falls back to a default-constructed PosStruct.
    const PosStruct hs = AktText ? AktText->HotSpot : PosStruct{};
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t j = -1; j <= 1; ++j) {
            // The nine squares come from offsets -1 to 1 on each axis. The anchor's square is
            // filled green and the others are outlined red, and the hovered one is covered by a
            // blue square one pixel larger on each side.
            const PosStruct q = HotspotQuadrat(i, j, w, h);
            if (hs == PosStruct{i, j}) {
                g.SetDrawingColor(0x009900);
                g.FillRectangle(q.X, q.Y, 6, 6);
            } else {
                g.SetDrawingColor(0xF81818);
                g.DrawRectangle(q.X, q.Y, 6, 6);
            }
            if (HotspotMaus == PosStruct{i, j}) {
                g.SetDrawingColor(0x0080FF);
                g.FillRectangle(q.X - 1, q.Y - 1, 8, 8);
            }
        }
}

void Container_TextDaten::CanvHotSpot_MouseMove(int32_t x, int32_t y)
{
    // HotspotZone maps the pointer position to a zone, and the repaint shows the hover mark.
    HotspotMaus = HotspotZone(x, y);
    mCanvHotSpot->Invalidate();
}

bool Container_TextDaten::CanvHotSpot_MouseDown()
{
    // Between the zones, or before any move, there is no anchor to take.
    if (AktText && HotspotGueltig(HotspotMaus)) {
        AktText->HotSpot = HotspotMaus;
        NeuBerechnen();
    }
    // The press is reported as handled whether or not an anchor was taken.
    return true;
}
