// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab window, for a classroom projector: both comparisons of the live
// pages at any size from 800 × 600 up, full screen with F11. Two views in
// tabs: the fall through the three planets (uniform, layered, constant
// pull) and the tunnels between two places. It follows the main window's
// body (start height, model time) without polling; its own angle and
// curves shown act on it alone. Graphs a student reads values from, the
// planets to scale with zoom, the shown view's table as CSV and its picture
// as PNG or SVG.

#include "physics/body.h"
#include "toolkit/spoken_state.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TChart;
class TLabPlanets;
struct TFallPair;
struct TChordTunnels;

enum class TLabView { Fall, Chord };

class TLabWindow : public QWidget, public tk::TSpokenState, private phys::TBodyObserver {
    Q_OBJECT

public:
    static constexpr int SmallestWidth = 800;
    static constexpr int SmallestHeight = 600;

    explicit TLabWindow(const phys::TBody& Body, QWidget* Parent = nullptr);
    ~TLabWindow() override;

    QTabWidget* TabsLab = nullptr;
    TLabPlanets* PlanetsFall = nullptr;
    TChart* ChartY = nullptr;
    TChart* ChartV = nullptr;
    TChart* ChartA = nullptr;
    TChart* ChartG = nullptr;
    QCheckBox* CheckUniform = nullptr;
    QCheckBox* CheckLayered = nullptr;
    QCheckBox* CheckConstant = nullptr;
    TLabPlanets* PlanetsChord = nullptr;
    QSpinBox* SpinAngle = nullptr;
    TChart* ChartTime = nullptr;
    TChart* ChartDepth = nullptr;
    QList<QCheckBox*> CheckTunnels;
    QPushButton* ButtonSaveTable = nullptr;
    QPushButton* ButtonSavePicture = nullptr;
    // Running or paused, as the body is.
    QLabel* LabelRunning = nullptr;

    void ShowView(TLabView View);
    TLabView View() const;
    int Angle() const;
    void SetAngle(int Degrees);

    // Each ball's state, said by its planet's name, for a screen reader
    // (F2 adds it to the main window's words).
    QString SpokenState() const override;

    // The shown view's table as CSV, its picture as PNG or SVG (by the
    // file's suffix); false when the file cannot be written.
    bool SaveTable(const QString& File) const;
    bool SavePicture(const QString& File) const;

    // The falls and the angle's tunnels shown.
    const TFallPair* Falls() const { return FFalls.get(); }
    const TChordTunnels* Tunnels() const { return FTunnels.get(); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void StartHeightChanged(const phys::TBody& Body) override;
    void TimeChanged(const phys::TBody& Body) override;
    void RunningChanged(const phys::TBody& Body) override;
    void ShowRunning();
    // Catches up with the body: its start height, then its time.
    void Follow();

    QWidget* BuildFallView();
    QWidget* BuildChordView();
    void ShowFalls();
    void MoveFall();
    void EnsureChordRows();
    void ShowAngle();
    void MoveChord();
    void SaveTableClick();
    void SavePictureClick();
    void ShowCurves();

    const phys::TBody& FBody;
    // Shared with a hidden view's balls, which are placed only once asked for.
    std::shared_ptr<const TFallPair> FFalls;
    // A new start height came while the window was closed: the falls are
    // made anew when it is shown.
    bool FFallsStale = false;
    std::shared_ptr<const TChordTunnels> FTunnels;
    // The tunnels' numbers at every whole degree 0..180 (0 the smallest
    // angle), in ChordRow's columns: the graphs' curves.
    std::vector<std::vector<double>> FChordRows;
    double FBaseFontSize = 0;
};

// Opens the program's lab window on a view (making it the first time), in
// front: given to the live pages by the window's owner.
class TLabLink {
public:
    virtual void OpenLab(TLabView View) = 0;

protected:
    ~TLabLink() = default;
};

// The program's lab window among the top-level windows, once it has been
// opened (for the tests, the benchmark and the tools).
TLabWindow* LabWindow();
// The button "Крупно" on a live page, at Bounds, opening the lab on View
// through Lab; without one (a page shown on its own) it is disabled.
QPushButton* NewLabButton(QWidget* Page, TLabView View, const QRect& Bounds, TLabLink* Lab);
