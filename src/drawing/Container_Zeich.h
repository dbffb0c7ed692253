#pragma once
// The drawing panel of the edit page: one canvas showing the edit view's
// picture of the project, and the Escape poll timer. The main window creates
// it once, beside the edit menu on page 1, and binds its canvas to the edit
// view ZeichBearb.

#include <QPointer>
#include <QWidget>

#include <cstdint>

class ClassCanvas;
class QTimer;

class Container_Zeich : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Zeich(QWidget *parent = nullptr);
    ~Container_Zeich() override;

    ClassCanvas *CanvZeich() const { return mCanvZeich; }
    // Polls Escape every 100 ms while the edit page shows; off until then.
    QTimer *TimerESC() const { return mTimerESC; }

    // Width: the page panel's less 125; height: the page panel's; the canvas fills the panel.
    void Resized();

private:
    ClassCanvas *mCanvZeich = nullptr;
    QTimer *mTimerESC = nullptr;
};

inline QPointer<Container_Zeich> ContZeich;
// The drawing canvas, kept apart for the code that sizes and repaints it.
inline QPointer<ClassCanvas> CanvZeichRef;

// The current edit function of the drawing (0 none; 17 places the zero point).
inline int64_t AktFkt = 0;
// An input field of some panel holds the keyboard focus: the drawing ignores the mouse.
inline bool FokusAktiv = false;
