// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_strip_accessible.h"

#include "led_columns.h"
#include "led_strip.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>

namespace {

// One LED: a check box named by its weight and state, switched through its action.
class AccessibleLed : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds the strip through a QPointer, so once the strip is destroyed the pointer reads null,
    // isValid turns false and doAction does nothing.
    AccessibleLed(LedStrip* strip, int bit)
        : strip(strip)
        , bit(bit)
    {
    }

    bool isValid() const override { return strip; }
    // The LED has no QObject of its own; screen readers reach it only through the id that
    // AccessibleLedStrip::child registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QString text(QAccessible::Text kind) const override
    {
        // Only the Name has text, and it is recomputed on each call, so it follows the value the
        // strip shows now.
        return kind == QAccessible::Name ? LedStrip::ledName(bit, lit()) : QString();
    }

    QRect rect() const override
    {
        // Uses the slot, the area a click switches, rather than the drawn LED; assistive
        // technology expects screen coordinates, hence the mapping to global.
        const QRect slot = strip->slotArea(bit);
        return {strip->mapToGlobal(slot.topLeft()), slot.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.checkable = true;
        state.checked = lit();
        state.focusable = true;
        // Matches focusChild of the strip: an LED is focused only while the strip has focus and
        // the arrow keys rest on its bit.
        state.focused = strip->hasFocus() && strip->focusedBit() == bit;
        state.invisible = !strip->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override
    {
        // Both action names only emit switchAsked; the LED turns lit when a new value is later set
        // on the strip, not here.
        if (strip && actionNames().contains(name))
            emit strip->switchAsked(bit);
    }

private:
    // Bit 0 is the lowest weight: with value 12 (00001100), bit 2 gives 12 & 4 = 4, so lit, and
    // bit 0 gives 0, so dark.
    bool lit() const { return strip->value() & (1u << bit); }

    QPointer<LedStrip> strip;
    int bit;
};

// The strip: a read-only text whose value is the byte shown, holding the eight LEDs. Orca
// reads a label by its text, so the text is the strip's name with its reading: "Voyants : 0 0 0 0 1 1 0 0, 12".
class AccessibleLedStrip : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLedStrip(LedStrip* strip)
        : QAccessibleWidget(strip, QAccessible::StaticText)
    {
    }

    // A zero id marks an LED that child never created, so only registered interfaces are deleted.
    ~AccessibleLedStrip() override
    {
        for (const QAccessible::Id id : ledIds) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // Tab to the LEDs and Orca's Where Am I say their name: it holds the reading, which during an
        // exercise is the question itself.
        if (kind == QAccessible::Name)
            return QCoreApplication::translate("LedStrip", "%1 : %2")
                .arg(QAccessibleWidget::text(kind), strip()->accessibleDescription());
        // The Value is the widget's accessible description, the reading, so Value and Description
        // give the same text.
        return QAccessibleWidget::text(kind == QAccessible::Value ? QAccessible::Description : kind);
    }

    // Offsets count into the Name, so the text interface and the name read out the same
    // characters; characterCount uses the same string.
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }

    // Nothing of the text can be selected, and it has no caret.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    int childCount() const override { return int(ledIds.size()); }

    QAccessibleInterface* child(int index) const override
    {
        // Indices run over the LEDs in the order bitAt gives, so childAt and focusChild turn a bit
        // back into an index with columnOf.
        if (index < 0 || index >= childCount())
            return nullptr;
        // Created once and registered, so a screen reader meets the same LED at every look.
        QAccessible::Id& id = ledIds[std::size_t(index)];
        // ledIds is mutable so this const method can fill an entry the first time an LED is asked
        // for.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new AccessibleLed(strip(), bitAt(index)));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* led) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            // Entries still zero are skipped, so an LED not yet created is never matched and gives
            // -1.
            if (ledIds[std::size_t(index)] && QAccessible::accessibleInterface(ledIds[std::size_t(index)]) == led)
                return index;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates; a point in no slot gives nullptr.
        const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
        for (int bit = 0; bit < ledCount; ++bit) {
            if (strip()->slotArea(bit).contains(local))
                return child(columnOf(bit));
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return strip()->hasFocus() ? child(columnOf(strip()->focusedBit())) : nullptr;
    }

private:
    // The widget is the LedStrip that accessibleLedStrip passed to the constructor.
    LedStrip* strip() const { return static_cast<LedStrip*>(widget()); }
    QString shownText() const { return text(QAccessible::Name); }

    mutable std::array<QAccessible::Id, ledCount> ledIds{};
};

QAccessibleInterface* accessibleLedStrip(const QString& className, QObject* object)
{
    // Any other class gets nullptr, which leaves it to other factories or Qt's own interfaces.
    if (className == QLatin1String(LedStrip::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLedStrip(static_cast<LedStrip*>(object));
    return nullptr;
}

} // namespace

void installLedStripAccessibility()
{
    // The static is initialised once, so the comma expression installs the factory on the first
    // call only, however often this function is called.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleLedStrip), true);
}
