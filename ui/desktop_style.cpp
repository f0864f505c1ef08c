// The desktop's style with the menu bar's overflow icon made when first drawn.
#include "desktop_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace ui {

namespace {

// Whether this Qt hands QIconEngine::scaledPixmap the size in device pixels, as Qt 6.4 does, or
// in the icon's own terms, as later ones do: asked once of a probe.
bool scaledPixmapTakesDevicePixels() {
    static const bool devicePixels = [] {
        struct Probe : QIconEngine {
            QSize asked;
            void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
            QIconEngine* clone() const override { return new Probe(*this); }
            bool isNull() override { return false; }
            QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
                asked = size;
                return {};
            }
        };
        auto* probe = new Probe;
        const QIcon icon(probe); // owns the probe
        icon.pixmap(QSize(10, 10), 2.0);
        return probe->asked == QSize(20, 20);
    }();
    return devicePixels;
}

// A style's standard icon, asked of the style the first time anything needs it.
class DeferredIcon : public QIconEngine {
  public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), widget_(const_cast<QWidget*>(widget)), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize logical = scaledPixmapTakesDevicePixels() ? QSize(qRound(size.width() / scale),
                                                                      qRound(size.height() / scale))
                                                              : size;
        return icon().pixmap(logical, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

  private:
    const QIcon& icon() {
        if (!made_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_);
            made_ = true;
        }
        return icon_;
    }

    // Not owned: both may go before the icon is drawn.
    QPointer<QStyle> style_;
    QPointer<QWidget> widget_;
    QStyle::StandardPixmap which_;
    bool made_ = false;
    QIcon icon_;
};

class DesktopStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
            return QIcon(new DeferredIcon(baseStyle(), which, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void installDesktopStyle() {
    QApplication::setStyle(new DesktopStyle);
}

QString desktopStyleName() {
    const QStyle* style = QApplication::style();
    if (const auto* ours = qobject_cast<const QProxyStyle*>(style)) {
        style = ours->baseStyle();
    }
    return style->name();
}

} // namespace ui
