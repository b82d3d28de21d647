#include "toolkit/qt/Appearance.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace tk {

namespace {

const std::pair<const char*, QRgb> kNamedColors[] = {
    {"clBlack", 0x000000},   {"clWhite", 0xFFFFFF},      {"clRed", 0xFF0000},
    {"clBlue", 0x0000FF},    {"clNavy", 0x000080},       {"clGreen", 0x008000},
    {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},     {"clYellow", 0xFFFF00},
    {"clBtnFace", 0xF0F0F0}, {"clWindowText", 0x000000}, {"clWindow", 0xFFFFFF},
};

// The colour holds while the control is enabled; a disabled one keeps the
// style's pale text, or the user could not see that it takes no input.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, color);
    widget->setPalette(palette);
}

} // namespace

QColor ReadColor(PropertyReader& properties, const char* key) {
    if (properties.IsString(key)) {
        const QString name = properties.String(key);
        for (const auto& [candidate, rgb] : kNamedColors)
            if (name == QLatin1String(candidate))
                return QColor::fromRgb(rgb);
        properties.Fail("unknown colour '" + name.toStdString() + "' of property '" + key + "'");
    }
    const int value = properties.Int(key);
    if (value < 0 || value > 0xFFFFFF)
        properties.Fail(std::string("colour of property '") + key + "' out of range");
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void ApplyColor(PropertyReader& properties, QWidget* widget) {
    if (!properties.Has("Color"))
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ReadColor(properties, "Color"));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Desktop themes may give an inactive window colours of its own; Qt then
// repaints the whole window at every switch to it and away, which a paint box
// cannot tell from a paint request of the window system, and a running
// simulation would stop whenever the user looks at another window.
void KeepActiveColours(QWidget* window) {
    QPalette palette = window->palette();
    for (int i = 0; i < QPalette::NColorRoles; ++i) {
        const auto role = static_cast<QPalette::ColorRole>(i);
        if (role == QPalette::NoRole)
            continue;
        const QBrush active = palette.brush(QPalette::Active, role);
        palette.setBrush(QPalette::Active, role, active);
        palette.setBrush(QPalette::Inactive, role, active);
    }
    window->setPalette(palette);
}

void ApplyFont(PropertyReader& properties, QWidget* widget, const QWidget* parent) {
    QFont font = parent ? parent->font() : widget->font();
    QColor color = (parent ? parent->palette() : widget->palette()).color(QPalette::WindowText);
    if (properties.Has("Font")) {
        PropertyReader fontProperties(properties.Object("Font"), properties.Context() + ", Font");
        if (fontProperties.Has("Name"))
            font.setFamily(fontProperties.String("Name"));
        if (fontProperties.Has("Height")) {
            const int height = fontProperties.Int("Height");
            if (height >= 0)
                fontProperties.Fail("only negative heights (character heights in pixels) are "
                                    "supported, not " +
                                    std::to_string(height));
            font.setPixelSize(-height);
        }
        if (fontProperties.Has("Color"))
            color = ReadColor(fontProperties, "Color");
        // Qt picks the character set from the text itself.
        fontProperties.Choice("Charset", {{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 0}}, 0);
        fontProperties.Finish();
    }
    widget->setFont(font);
    SetTextColor(widget, color);
}

} // namespace tk
