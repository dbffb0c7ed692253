#pragma once
// The Text page of the edit column: two tabs over the text data page and the
// text tools page. It owns the step every text edit ends with (NeuBerechnen)
// and the regrouping of the texts by tool, and binds a text's display values
// to both pages.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassText;
class QStackedWidget;
struct TextAnzeigeWerte;

class Container_Text : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Text(QWidget *parent = nullptr);
    ~Container_Text() override;

    QStackedWidget *PageText() const { return mPageText; }
    ClassCanvas *CButTextMenu(int32_t i) const;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButTextMenu;

    // Shows page p (0 data, 1 tools) and marks its tab.
    void SetIndexButTextMenu(int32_t p);
    void SpracheEinstellen();
    // After a change of the current text: regroup, show, lay out, check, mark, redraw.
    void NeuBerechnen();
    // Texts of a tool together, the tool list refilled from the new order.
    void TextSortieren();
    // Both pages from text t: the current text (black) or a preview (red).
    void DatenAnzeigen(ClassText &t, bool aktuell);
    void WerteAnzeigen(const TextAnzeigeWerte &w);
    // Both pages on or off, then the current text again, so the font decides
    // the filled switch and the mill-position group.
    void GrpEnable(bool an);
    void HakenInstallieren();

private:
    QStackedWidget *mPageText = nullptr;
    std::array<ClassCanvas *, 2> mCButTextMenu{};
};

inline QPointer<Container_Text> ContText;
