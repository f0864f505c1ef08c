// The main window's controls, menu and view operations.
#include "main_window.h"

#include "accessible_controls.h"
#include "assets/pictures.h"
#include "focus_ring.h"
#include "fonts.h"
#include "game/design.h"
#include "game/tick_clock.h"
#include "held_keys.h"
#include "keyboard_play.h"
#include "press_button.h"
#include "tile_names.h"
#include "tile_picture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>

namespace ui {

namespace {

// The pictures of the tile sets: characters, circles, bamboo.
const std::array<const char*, logic::kTileSets> kSetPrefixes = {"mai", "pai", "sai"};

QRect rectOf(const game::DesignRect& r) {
    return {r.left, r.top, r.width, r.height};
}

void setLabelColours(QLabel* label, ColourWord text) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, toColor(kDarkGreen));
    p.setColor(QPalette::WindowText, toColor(text));
    label->setPalette(p);
}

// A menu shortcut as the game names it, e.g. "Ctrl+X".
QKeySequence shortcutNamed(const char* name) {
    return QKeySequence(QString::fromUtf8(name), QKeySequence::PortableText);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(game::kGameName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(designFont(game::kWindowFont));

    board_ = new QWidget(this);
    board_->setFixedSize(kClientWidth, kClientHeight);
    board_->setAutoFillBackground(true);
    QPalette back = board_->palette();
    back.setColor(QPalette::Window, toColor(kDarkGreen));
    board_->setPalette(back);
    setCentralWidget(board_);
    setWindowIcon(assets::windowIcon());

    // The pictures every tile on show is copied from, drawn for the window's pixel ratio.
    pictureRatio_ = devicePixelRatioF();
    paiura_ = assets::tilePicture(QStringLiteral("paiura"), pictureRatio_);

    // Created bottom to top: the tiles, then Label1, Label2, Label3, nokori and agari. The tiles
    // come as they stand, Te(1) to Te(13) and then Te(0), so that a screen reader reads the hand
    // from left to right.
    installAccessibleControls();
    for (const int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}) {
        te_[i] = new TilePicture(i, board_);
        te_[i]->setObjectName(QStringLiteral("Te%1").arg(i));
        connect(te_[i], &TilePicture::pressed, this, &MainWindow::tileMouseDown);
        connect(te_[i], &TilePicture::doubleClicked, this, &MainWindow::tileDoubleClick);
    }
    label1_ = makeLabel(QStringLiteral("Label1"), rectOf(game::kLabel1Rect),
                        designFont(game::kLabel1Font), Qt::AlignRight);
    label2_ = makeLabel(QStringLiteral("Label2"), rectOf(game::kLabel2Rect),
                        designFont(game::kLabel2Font), Qt::AlignRight);
    label2_->setText(QString::fromUtf8(game::kScoreLabelText));
    label3_ = makeLabel(QStringLiteral("Label3"), rectOf(game::kLabel3Rect),
                        designFont(game::kLabel3Font), Qt::AlignLeft);
    nokori_ =
        makeLabel(QStringLiteral("nokori"), rectOf(game::kNokoriRect), font(), Qt::AlignHCenter);
    // A screen reader reads each label's text, and says what the number is.
    label1_->setAccessibleDescription(QString::fromUtf8(game::kSecondsLeftDescription));
    label3_->setAccessibleDescription(QString::fromUtf8(game::kRankDescription));
    nokori_->setAccessibleDescription(QString::fromUtf8(game::kDrawNumberDescription));
    setLabelColours(nokori_, kBrightGreen);

    agari_ =
        new PressButton(QString::fromUtf8(game::agariCaption(game::AgariAction::Declare)), board_);
    agari_->setObjectName(QStringLiteral("agari"));
    agari_->setGeometry(rectOf(game::kAgariRect));
    agari_->setFont(designFont(game::kAgariFont));
    agari_->setAutoDefault(false);
    agari_->setFocusPolicy(Qt::StrongFocus);
    markKeyboardFocus(*agari_);
    setFocusProxy(agari_);
    agari_->setFocus();
    connect(agari_, &PressButton::mouseDown, this, &MainWindow::agariMouseDown);
    new KeyboardPlay(*this, *agari_, te_);
    // For every key of the game, in this window, its menu and its dialogs.
    new HeldKeys(this);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(static_cast<int>(game::TickClock::kTickMs));
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &MainWindow::timerTick);

    buildMenu();
    // Fixed size: the client area under the menu bar is always the design's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::makeLabel(const QString& name, const QRect& geometry, const QFont& font,
                              Qt::Alignment align) {
    auto* label = new QLabel(board_);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    setLabelColours(label, kDimGreen);
    return label;
}

void MainWindow::buildMenu() {
    // The menu bar is the platform's, not one of the window's controls: it takes the platform's
    // menu font, as its drop-down does, rather than the window font. Resolved in full, or the
    // bold of the window font would still come through.
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);

    QMenu* mnuGame = menuBar()->addMenu(QString::fromUtf8(game::kMenuGameText));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuRet_ = mnuGame->addAction(QString::fromUtf8(game::kMenuRestartText));
    mnuRet_->setObjectName(QStringLiteral("mnuRet"));
    mnuRet_->setShortcut(shortcutNamed(game::kMenuRestartShortcut));
    QAction* mnuSco = mnuGame->addAction(QString::fromUtf8(game::kMenuScoresText));
    mnuSco->setObjectName(QStringLiteral("mnuSco"));
    mnuSco->setShortcut(shortcutNamed(game::kMenuScoresShortcut));
    mnuGame->addSeparator();
    QAction* mnuEnd = mnuGame->addAction(QString::fromUtf8(game::kMenuEndText));
    mnuEnd->setObjectName(QStringLiteral("mnuEnd"));
    mnuEnd->setShortcut(shortcutNamed(game::kMenuEndShortcut));
    QAction* mnuVer = menuBar()->addAction(QString::fromUtf8(game::kMenuVersionText));
    mnuVer->setObjectName(QStringLiteral("mnuVer"));

    connect(mnuRet_, &QAction::triggered, this, &MainWindow::restartChosen);
    connect(mnuSco, &QAction::triggered, this, &MainWindow::scoresChosen);
    connect(mnuEnd, &QAction::triggered, this, &MainWindow::close);
    connect(mnuVer, &QAction::triggered, this, [this] {
        // Chosen by its access key, the item stays lit until its handler returns, and the
        // handler waits on the version dialog: the bar is put back at rest first, as a click
        // leaves it.
        menuBar()->setActiveAction(nullptr);
        emit versionChosen();
    });
}

const QPixmap& MainWindow::facePicture(int tileSet, int value) const {
    std::array<QPixmap, 9>& faces = faces_.at(tileSet);
    if (faces.front().isNull()) {
        for (int v = 1; v <= 9; ++v) {
            faces.at(v - 1) = assets::tilePicture(
                QString::fromLatin1(kSetPrefixes.at(tileSet)) + QString::number(v), pictureRatio_);
        }
    }
    return faces.at(value - 1);
}

void MainWindow::showFace(int slot, int value, int tileSet) {
    // A set without pictures, or no tile, leaves the holder showing what it showed.
    if (tileSet < 0 || tileSet >= logic::kTileSets || value < 1 || value > 9) {
        return;
    }
    te_.at(slot)->setPicture(facePicture(tileSet, value));
    te_[slot]->setAccessibleName(faceName(tileSet, value));
}

void MainWindow::showBack(int slot) {
    te_.at(slot)->setPicture(paiura_);
    te_[slot]->setAccessibleName(backName());
}

void MainWindow::setTileEnabled(int slot, bool enabled) {
    te_.at(slot)->setEnabled(enabled);
}

void MainWindow::setTileVisible(int slot, bool visible) {
    te_.at(slot)->setVisible(visible);
}

QLabel* MainWindow::labelOf(Caption control) const {
    switch (control) {
    case Caption::Label1:
        return label1_;
    case Caption::Label2:
        return label2_;
    case Caption::Label3:
        return label3_;
    case Caption::Nokori:
        return nokori_;
    case Caption::Agari:
        break;
    }
    return nullptr;
}

void MainWindow::setCaption(Caption control, const std::string& text) {
    setCaption(control, QString::fromStdString(text));
}

void MainWindow::setCaption(Caption control, const QString& text) {
    if (control == Caption::Agari) {
        agari_->setText(text);
        return;
    }
    labelOf(control)->setText(text);
}

QString MainWindow::captionOf(Caption control) const {
    if (control == Caption::Agari) {
        return agari_->text();
    }
    return labelOf(control)->text();
}

void MainWindow::setTextColour(Caption control, ColourWord colour) {
    QLabel* label = labelOf(control);
    if (label == nullptr || textColourOf(control) == colour) {
        return;
    }
    setLabelColours(label, colour);
}

ColourWord MainWindow::textColourOf(Caption control) const {
    const QLabel* label = labelOf(control);
    return label == nullptr ? 0 : toColourWord(label->palette().color(QPalette::WindowText));
}

void MainWindow::setNokoriVisible(bool visible) {
    nokori_->setVisible(visible);
}

void MainWindow::setTimerOn(bool on) {
    if (on) {
        timer1_.start(); // a fresh interval: the first tick comes a second later
    } else {
        timer1_.stop();
    }
}

void MainWindow::setRestartEnabled(bool enabled) {
    mnuRet_->setEnabled(enabled);
}

void MainWindow::setAgariAction(game::AgariAction action) {
    agari_->setAction(action);
}

game::AgariAction MainWindow::agariAction() const {
    return agari_->action();
}

void MainWindow::centreOnScreen() {
    adjustSize();
    const QSize outer = placeCentred();
    if (outer.isValid()) {
        startupCentring_.centred(frameGeometry().topLeft(), outer);
    }
}

QSize MainWindow::placeCentred() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // The whole screen, panels included. Before the first showing the outer
    // size is the menu bar and client area alone; the frame is added once the window is shown.
    const QSize outer = frameGeometry().size();
    move(screenCentredTopLeft(screen->geometry(), outer));
    return outer;
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Once shown, the window is reparented into the window manager's frame; Qt reports the
    // geometry that follows as a move, and the frame's extents are known from that move on.
    if (startupCentring_.needsRecentring(frameGeometry(), geometry())) {
        placeCentred();
    }
}

void MainWindow::placeTiles() {
    for (int slot = 0; slot < game::kTileSlots; ++slot) {
        const game::DesignRect at = game::tileRect(slot);
        te_[slot]->move(at.left, at.top);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The closing is never refused; the game's unload runs once however many close requests
    // come.
    event->accept();
    emit unloading();
}

} // namespace ui
