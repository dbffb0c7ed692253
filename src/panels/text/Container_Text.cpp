/*
 * Builds the Text panel, a stacked widget with two pages that two canvas buttons switch between,
 * and runs the chain that follows each text edit. NeuBerechnen regroups the project's texts by
 * tool through TextSortieren. It then refreshes both pages from the current text, recomputes that
 * text's path, tests the project, marks it changed and redraws. DatenAnzeigen turns a text into
 * display values and WerteAnzeigen hands them to whichever of the data and tool pages exists. The
 * hooks in PanelSeiten, PrjPanels and ZeichPanels reach this panel only after HakenInstallieren
 * has run.
 */
#include "panels/text/Container_Text.h"

#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/text/TextAnzeige.h"
#include "model/text/TextReihenfolge.h"
#include "panels/text/Container_TextDaten.h"
#include "panels/text/Container_TextWkz.h"
#include "storage/Geaendert.h"

#include <QLineEdit>
#include <QStackedWidget>

Container_Text::Container_Text(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContText");
    resize(125, 480);
    setFocusPolicy(Qt::NoFocus);

    mPageText = new QStackedWidget(this);
    ControlBenennen(mPageText, "PageText");
    mPageText->setGeometry(0, 35, 125, 465);
    // Two empty page widgets give the indices 0 and 1 that SetIndexButTextMenu selects between.
    for (int32_t i = 0; i < 2; ++i)
        mPageText->addWidget(new QWidget);

    // Tab 0 covers x 5 to 52 and tab 1 covers x 55 to 117.
    const int32_t links[2] = {5, 55};
    const int32_t breite[2] = {48, 63};
    for (int32_t i = 0; i < 2; ++i) {
        auto *c = new ClassCanvas(this);
        ControlBenennen(c, "CButTextMenu", i);
        c->setGeometry(links[i], 7, breite[i], 20);
        c->setFocusPolicy(Qt::NoFocus);
        mCButTextMenu[static_cast<size_t>(i)] = c;
        auto &b = ButTextMenu[static_cast<size_t>(i)];
        b = std::make_unique<ClassStdButton>(c, this);
        // i is captured by value, so each button selects its own page.
        StdButtonVerbinden(*b, [this, i] { SetIndexButTextMenu(i); });
    }
    // This runs after both buttons exist, because SetIndexButTextMenu colours each of them.
    SetIndexButTextMenu(0);
    ContainerSchriftSetzen(this);
}

Container_Text::~Container_Text() = default;

ClassCanvas *Container_Text::CButTextMenu(int32_t i) const
{
    // Any index other than 0 or 1 gives null instead of reading past the array.
    return i == 0 || i == 1 ? mCButTextMenu[static_cast<size_t>(i)] : nullptr;
}

void Container_Text::SetIndexButTextMenu(int32_t p)
{
    // The error list's "T" + n comes from a file: only the two pages count.
    if (p != 0 && p != 1)
        return;
    mPageText->setCurrentIndex(p);
    for (int32_t i = 0; i < 2; ++i)
        ButTextMenu[static_cast<size_t>(i)]->SetBackgroundColor(i == p ? FarbeGewaehlt : FarbeNichtGewaehlt);
    // Only on the tools page, and only with a current text, is that text's tool number passed to
    // the ZeichPanels marking hook.
    if (p != 0 && AktText)
        UiRuf(ZeichPanels.TextWkzMarkieren, AktText->WkzNr());
    Anz.TextWahl = -1;
}

void Container_Text::SpracheEinstellen()
{
    ButTextMenu[0]->SetCaption(SprachText("Daten", "Data"));
    ButTextMenu[1]->SetCaption(SprachText("Wkz./Sort", "Tool/Sort"));
    if (ContTextDaten)
        ContTextDaten->SpracheEinstellen();
    if (ContTextWkz)
        ContTextWkz->SpracheEinstellen();
}

void Container_Text::NeuBerechnen()
{
    // Regrouping comes first, so the tool order and tool list are current before the text is shown
    // and its path is recomputed.
    TextSortieren();
    if (!AktText)
        return;
    DatenAnzeigen(*AktText, true);
    AktText->BerechneFrsBahn();
    if (AktPrj)
        AktPrj->TesteProjekt();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_Text::TextSortieren()
{
    // A LastText below 0 means the project holds no text, so there is nothing to order.
    if (!AktPrj || AktPrj->LastText() < 0)
        return;
    AktPrj->ReihenfWkzText = ::TextSortieren(AktPrj->ClsText);
    // Paths are recomputed, the project is marked changed and the drawing refreshed only when the
    // new order has at least two entries; the tool list below is refilled either way.
    if (AktPrj->ReihenfWkzText.size() >= 2) {
        for (const auto &t : AktPrj->ClsText)
            t->BerechneFrsBahn();
        if (AktText)
            DatenAnzeigen(*AktText, true);
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    }
    if (ContTextWkz) {
        ContTextWkz->ListeFuellen(AktPrj->ReihenfWkzText);
        if (AktText)
            ContTextWkz->ListWkzMarkieren(AktText->WkzNr());
    }
}

void Container_Text::DatenAnzeigen(ClassText &t, bool aktuell)
{
    if (aktuell)
        TextFuellungPruefen(t);
    WerteAnzeigen(TextAnzeigeBerechnen(t, aktuell));
}

void Container_Text::WerteAnzeigen(const TextAnzeigeWerte &w)
{
    if (ContTextDaten)
        ContTextDaten->WerteAnzeigen(w);
    if (ContTextWkz)
        ContTextWkz->WerteAnzeigen(w);
}

void Container_Text::GrpEnable(bool an)
{
    if (ContTextDaten)
        ContTextDaten->GrpEnable(an);
    if (ContTextWkz)
        ContTextWkz->GrpEnable(an);
    if (AktText)
        DatenAnzeigen(*AktText, true);
}

void Container_Text::HakenInstallieren()
{
    // Each hook holds a QPointer that becomes null once this panel is destroyed, so a later call
    // does nothing instead of touching a dead object.
    QPointer<Container_Text> ich(this);
    PanelSeiten.SetIndexButTextMenu = [ich](int32_t p) {
        if (ich)
            ich->SetIndexButTextMenu(p);
    };
    PrjPanels.TextSortieren = [ich] {
        if (ich)
            ich->TextSortieren();
    };
    PrjPanels.TextDatenAnzeigen = [ich](bool b) {
        if (ich && AktText)
            ich->DatenAnzeigen(*AktText, b);
    };
    PrjPanels.TextGrpEnable = [ich](bool an) {
        if (ich)
            ich->GrpEnable(an);
    };
    ZeichPanels.TextNeuBerechnen = [ich] {
        if (ich)
            ich->NeuBerechnen();
    };
    // The position strings go straight into the data page's fields, bypassing DatenAnzeigen, and
    // the panel is repainted at once.
    ZeichPanels.TextPosAnzeigen = [ich](const QString &x, const QString &y) {
        if (!ich || !ContTextDaten)
            return;
        ContTextDaten->TextPosX()->setText(x);
        ContTextDaten->TextPosY()->setText(y);
        ich->repaint();
    };
    // The preview calls TextAnzeigeBerechnen with aktuell false and skips DatenAnzeigen, so
    // TextFuellungPruefen is never run on the preview text.
    ZeichPanels.TextVorschau = [ich](const ClassText &t) {
        if (ich)
            ich->WerteAnzeigen(TextAnzeigeBerechnen(t, false));
    };
}
