// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_window.h"

#include "class_display.h"
#include "exercise_session.h"
#include "led_strip.h"
#include "look.h"
#include "module_dll.h"
#include "seen_press.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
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

QLabel* largeText(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(boldWindowFont());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// The LEDs laid in a room of that width and height, with the type of their weights.
struct LedsLayout {
    int rows;
    int weightSize;
    int height;
    qreal diameter;
};

int weightHeight(const LedStrip& strip, int pixelSize)
{
    QFont weights = strip.font();
    weights.setPixelSize(pixelSize);
    return QFontMetrics(weights).height();
}

// Squeezed under a caption, the LEDs take the height their width gives them; alone, the whole room.
LedsLayout laid(int rows, int weightSize, int height, int width, int room, bool captioned)
{
    const int used = captioned ? std::min(LedStrip::heightFor(width, rows, height), room) : room;
    return {rows, weightSize, used, LedStrip::ledDiameter(QSizeF(width, used), rows, height)};
}

// Eight in a row are bound by the width; the weights grow with the room, so the back of the classroom reads them too.
LedsLayout oneRow(const LedStrip& strip, int width, int room, bool captioned)
{
    const int size = std::max(smallestType, std::min(width / 24, room / 5));
    return laid(1, size, weightHeight(strip, size), width, room, captioned);
}

// Two rows of four, with weights whose type is at least a given share of the LED: the smallest such type, as larger
// type takes from the LEDs.
LedsLayout twoRows(const LedStrip& strip, int width, int room, bool captioned, int diameterPerWeight)
{
    int low = smallestType;
    int high = std::max(smallestType, room / 2);
    while (low < high) {
        const int size = (low + high) / 2;
        if (diameterPerWeight * size >= laid(2, size, weightHeight(strip, size), width, room, captioned).diameter)
            high = size;
        else
            low = size + 1;
    }
    return laid(2, low, weightHeight(strip, low), width, room, captioned);
}

// A label's text in the largest type, up to largest, that fits its area, which it then takes.
void fitText(QLabel* label, const QRect& area, int largest)
{
    QFont type = label->font();
    type.setPixelSize(fittingPixelSize(type, label->text(), area.size(), largest));
    label->setFont(type);
    label->setGeometry(area);
}

} // namespace

LedWindow::LedWindow(const Module_DLL& module, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , strip(new LedStrip(this))
    , title(largeText(QStringLiteral("question"), this))
    , legend(largeText(QStringLiteral("legende"), this))
    , valider(new QPushButton(tr("Valider"), this))
{
    setObjectName(QStringLiteral("fenetreVoyants"));
    setWindowTitle(tr("Voyants — VOYANTIX"));
    strip->setObjectName(QStringLiteral("grandsVoyants"));
    strip->setFont(boldWindowFont());
    valider->setObjectName(QStringLiteral("validerGrandEcran"));
    valider->setFont(boldWindowFont());
    // A finger on the whiteboard presses it; a focus frame on the projector would only look like a fault.
    valider->setFocusPolicy(Qt::NoFocus);
    valider->hide();
    onSeenPress(valider, this, [this] { emit answerAsked(); });
    setWindowLook(this);
    setMinimumSize(320, 90);
    resize(960, 240);
    strip->setValue(module.lastByte());
    connect(&module, &Module_DLL::byteWritten, strip, &LedStrip::setValue);
}

void LedWindow::showValue(const QString& text)
{
    value = text;
    showWhatIsOn();
}

void LedWindow::follow(const ExerciseSession& session)
{
    series = &session;
    connect(&session, &ExerciseSession::changed, this, &LedWindow::showWhatIsOn);
    showWhatIsOn();
}

void LedWindow::showWhatIsOn()
{
    const std::optional<ClassDisplay> shown = series ? classDisplay(*series) : std::nullopt;
    const QString headingText = shown ? shown->heading : QString();
    title->setText(withBoundSigns(headingText));
    title->setAccessibleName(headingText);
    title->setVisible(!headingText.isEmpty());
    const QString captionText = shown ? shown->lines.join(u'\n') : value;
    // The lines of a series are set whole, a sum of weights never cut in two: the type shrinks instead.
    legend->setText(shown ? QString(captionText).replace(u' ', QChar(0xa0)) : withBoundSigns(captionText));
    legend->setAccessibleName(captionText);
    legend->setVisible(!captionText.isEmpty());
    valider->setVisible(shown && shown->answeredOnLeds);
    seriesShown = shown.has_value();
    arrange();
}

void LedWindow::keyPressEvent(QKeyEvent* event)
{
    // The pupil who lit the LEDs at the board answers where they stand, in full screen too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && valider->isVisible())
        emit answerAsked();
    else if (event->key() == Qt::Key_F11)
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
    QRect room = rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    // The question over the LEDs takes a sixth of the height at most, in type of a twelfth: the LEDs come first.
    if (title->isVisible()) {
        fitText(title, QRect(room.topLeft(), QSize(room.width(), room.height() / 6)), height() / 12);
        const int used =
            QFontMetrics(title->font())
                .boundingRect(QRect(QPoint(), room.size()), Qt::AlignCenter | Qt::TextWordWrap, title->text())
                .height();
        title->setGeometry(room.left(), room.top(), room.width(), used);
        room.setTop(title->geometry().bottom() + 1 + margin);
    }
    const bool captioned = legend->isVisible() || valider->isVisible();
    // What is under the LEDs keeps a third of the height at least.
    const int ledsRoom = !captioned ? room.height() : room.height() * 2 / 3;
    const LedsLayout one = oneRow(*strip, room.width(), ledsRoom, captioned);
    // Two rows of four, where they are larger: during a series they take three quarters of the height, as the
    // class reads the LEDs first and the correction after; the value read out keeps the room one row leaves it.
    const int twoRowsRoom = !captioned ? room.height() : seriesShown ? room.height() * 3 / 4 : one.height;
    // During a series the correction under them needs the room more than the weights, the same at every question.
    const LedsLayout two = twoRows(*strip, room.width(), twoRowsRoom, captioned, seriesShown ? 4 : 3);
    const LedsLayout& chosen = two.diameter > one.diameter ? two : one;
    // A caption that changes at each byte of a chaser leaves the LEDs as they are: a new font repaints every LED.
    if (strip->font().pixelSize() != chosen.weightSize) {
        QFont weights = strip->font();
        weights.setPixelSize(chosen.weightSize);
        strip->setFont(weights);
    }
    strip->setRows(chosen.rows);
    strip->setGeometry(room.left(), room.top(), room.width(), chosen.height);
    if (!captioned)
        return;
    QRect under(room.left(), strip->geometry().bottom() + 1 + margin, room.width(),
                std::max(0, room.bottom() - strip->geometry().bottom() - margin));
    // "Valider" at the right, a quarter of the width wide, as tall as a hand on the whiteboard needs.
    if (valider->isVisible()) {
        const QSize button(under.width() / 4, std::min(under.height(), std::max(height() / 7, 40)));
        valider->setGeometry(QRect(QPoint(under.right() - button.width() + 1, under.top()), button));
        QFont type = valider->font();
        type.setPixelSize(std::max(smallestType, button.height() / 3));
        valider->setFont(type);
        under.setRight(valider->geometry().left() - margin);
    }
    if (legend->isVisible())
        fitText(legend, under, height() / 8);
}
