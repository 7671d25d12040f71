// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_window.h"

#include "led_strip.h"
#include "look.h"
#include "module_dll.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Room around the LEDs and between them and the caption.
constexpr int margin = 12;
// Below this, type is no longer read at a glance.
constexpr int smallestType = 12;

// The largest pixel size, up to largest, at which text wrapped to the area's width fits the area.
int fittingPixelSize(QFont font, const QString& text, const QSize& area, int largest)
{
    int size = largest;
    for (; size > smallestType; size -= std::max(1, size / 20)) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(QPoint(), area), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return std::max(size, smallestType);
}

// The caption with the blanks around « », before : ; ! ? and the separating dot, and between a number and its
// unit made unbreakable, as French typography binds them: no line of the caption starts with "»", ":" or "s".
QString withBoundSigns(QString text)
{
    static const QRegularExpression blankBeforeSign(QStringLiteral(" ([»:;!?·])"));
    static const QRegularExpression blankBeforeUnit(QStringLiteral("(\\d) (s)\\b"));
    text.replace(blankBeforeSign, QStringLiteral("\u00a0\\1"));
    text.replace(blankBeforeUnit, QStringLiteral("\\1\u00a0\\2"));
    text.replace(QStringLiteral("« "), QStringLiteral("«\u00a0"));
    return text;
}

QFont boldWindowFont()
{
    QFont font = fontFor(windowFont);
    font.setBold(true);
    return font;
}

} // namespace

LedWindow::LedWindow(const Module_DLL& module, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , strip(new LedStrip(this))
    , legend(new QLabel(this))
{
    setObjectName(QStringLiteral("fenetreVoyants"));
    setWindowTitle(QStringLiteral("Voyants — VOYANTIX"));
    strip->setObjectName(QStringLiteral("grandsVoyants"));
    strip->setFont(boldWindowFont());
    legend->setObjectName(QStringLiteral("legende"));
    legend->setFont(boldWindowFont());
    legend->setTextFormat(Qt::PlainText);
    legend->setAlignment(Qt::AlignCenter);
    legend->setWordWrap(true);
    legend->hide();
    setWindowLook(this);
    setMinimumSize(320, 90);
    resize(960, 240);
    strip->setValue(module.lastByte());
    connect(&module, &Module_DLL::byteWritten, strip, &LedStrip::setValue);
}

void LedWindow::setCaption(const QString& text)
{
    legend->setText(withBoundSigns(text));
    legend->setAccessibleName(text);
    legend->setVisible(!text.isEmpty());
    arrange();
}

void LedWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (event->key() == Qt::Key_Escape && isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
        QWidget::keyPressEvent(event);
}

void LedWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void LedWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closed in full screen, it opens again as a window, not over the teacher's whole screen.
    // The window system no longer restores its size once it is hidden, so it is given back here.
    if (!event->spontaneous() && isFullScreen()) {
        const QRect normal = normalGeometry();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setGeometry(normal);
    }
}

void LedWindow::arrange()
{
    const QRect room = rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const bool captioned = !legend->text().isEmpty();
    // Eight LEDs in a row are bound by the width; the caption keeps a third of the height at least.
    const int ledsRoom = captioned ? room.height() * 2 / 3 : room.height();
    // The weights grow with the LEDs, so the back of the classroom reads them too.
    // A caption that changes at each byte of a chaser leaves them as they are: a new font repaints every LED.
    if (const int weightSize = std::max(smallestType, std::min(room.width() / 24, ledsRoom / 5));
        strip->font().pixelSize() != weightSize) {
        QFont weights = strip->font();
        weights.setPixelSize(weightSize);
        strip->setFont(weights);
    }
    const int ledsHeight =
        captioned ? std::clamp(strip->heightForWidth(room.width()), room.height() * 2 / 5, ledsRoom) : room.height();
    strip->setGeometry(room.left(), room.top(), room.width(), ledsHeight);
    if (!captioned)
        return;
    const QRect captionArea(room.left(), strip->geometry().bottom() + 1 + margin, room.width(),
                            room.bottom() - strip->geometry().bottom() - margin);
    QFont type = legend->font();
    type.setPixelSize(fittingPixelSize(type, legend->text(), captionArea.size(), height() / 8));
    legend->setFont(type);
    legend->setGeometry(captionArea);
}
