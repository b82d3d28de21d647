#include "toolkit/qt/Accessible.h"

#include "toolkit/Translation.h"

#include <QCoreApplication>

#include "toolkit/qt/FormWidget.h"
#include "toolkit/qt/Label.h"
#include "toolkit/qt/PaintBox.h"
#include "toolkit/qt/Panel.h"
#include "toolkit/qt/UpDown.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

#include <algorithm>
#include <climits>
#include <utility>

namespace tk {

namespace {

// Kept on the widgets themselves, so that they go with them.
const char* const kLabelledBy = "wirrlaufLabelledBy";   // QStringList of control names
const char* const kDescribedBy = "wirrlaufDescribedBy"; // QString, a control name
const char* const kReadingOrder = "wirrlaufReadingOrder";

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

QWidget* Named(QWidget* window, const QString& name) {
    if (name.isEmpty())
        return nullptr;
    return window->objectName() == name ? window : window->findChild<QWidget*>(name);
}

QString CaptionOf(const QWidget* widget) {
    if (const auto* label = dynamic_cast<const LabelWidget*>(widget))
        return label->Caption();
    if (const auto* panel = dynamic_cast<const PanelWidget*>(widget))
        return panel->text();
    if (const auto* button = dynamic_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

QList<QWidget*> LabelsOf(QWidget* widget) {
    QList<QWidget*> labels;
    for (const QString& name : widget->property(kLabelledBy).toStringList())
        if (QWidget* label = Named(widget->window(), name))
            labels.append(label);
    return labels;
}

QWidget* DescriptionOf(QWidget* widget) {
    return Named(widget->window(), widget->property(kDescribedBy).toString());
}

int ReadingPlace(const QWidget* widget) {
    const QVariant place = widget->property(kReadingOrder);
    return place.isValid() ? place.toInt() : INT_MAX;
}

QList<QWidget*> ChildrenInReadingOrder(const QWidget* parent) {
    QList<QWidget*> children;
    for (QObject* child : parent->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children.append(widget);
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return ReadingPlace(a) < ReadingPlace(b);
    });
    return children;
}

// A widget whose children a listener meets in reading order.
class ContainerAccessible : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override {
        return static_cast<int>(ChildrenInReadingOrder(widget()).size());
    }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ChildrenInReadingOrder(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(
            ChildrenInReadingOrder(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

// The window: a frame named by its title. The title's trailing blank is
// there for the window manager's sake, not the listener's.
class FormAccessible : public ContainerAccessible {
  public:
    explicit FormAccessible(QWidget* widget) : ContainerAccessible(widget, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle().trimmed();
        return ContainerAccessible::text(t);
    }
};

// A panel: a grouping named by its caption. One that is another control's
// label says so.
class PanelAccessible : public ContainerAccessible {
  public:
    explicit PanelAccessible(PanelWidget* panel)
        : ContainerAccessible(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return SpokenText(CaptionOf(widget()));
        return ContainerAccessible::text(t);
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations related = ContainerAccessible::relations(match);
        const QWidget* buddy = static_cast<const PanelWidget*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && buddy)
            related.append({QAccessible::queryAccessibleInterface(const_cast<QWidget*>(buddy)),
                            QAccessible::Labelled});
        return related;
    }
};

// A paint box: a picture, named by the description.
class PaintBoxAccessible : public QAccessibleWidget {
  public:
    explicit PaintBoxAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// A spinner: a spin button with its field's name and description, its value
// between Min and Max in steps of Increment, and the actions to step it. Its
// two arrows are how a mouse reaches those actions, not objects of their own.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit UpDownAccessible(UpDownWidget* spinner)
        : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        QWidget* field = Spinner()->Associate();
        if (field && t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return field->accessibleName();
        if (field && t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return field->accessibleDescription();
        if (t == QAccessible::Value)
            return QString::number(Spinner()->Settings().Position);
        return QAccessibleWidget::text(t);
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations related = QAccessibleWidget::relations(match);
        // The field's label names the spinner too.
        if (QWidget* field = Spinner()->Associate(); field && (match & QAccessible::Label))
            if (QAccessibleInterface* fieldInterface = QAccessible::queryAccessibleInterface(field))
                related.append(fieldInterface->relations(QAccessible::Label));
        return related;
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!widget()->isEnabled())
            return;
        if (action == increaseAction())
            Spinner()->Step(+1);
        else if (action == decreaseAction())
            Spinner()->Step(-1);
        else
            QAccessibleWidget::doAction(action);
    }

    QVariant currentValue() const override { return Spinner()->Settings().Position; }
    void setCurrentValue(const QVariant& value) override {
        if (widget()->isEnabled())
            Spinner()->SetPosition(value.toInt());
    }
    QVariant maximumValue() const override { return Spinner()->Settings().Max; }
    QVariant minimumValue() const override { return Spinner()->Settings().Min; }
    QVariant minimumStepSize() const override { return Spinner()->Settings().Increment; }

  private:
    UpDownWidget* Spinner() const { return static_cast<UpDownWidget*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString& /*className*/, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new FormAccessible(form);
    if (auto* panel = dynamic_cast<PanelWidget*>(object))
        return new PanelAccessible(panel);
    if (auto* box = dynamic_cast<PaintBoxWidget*>(object))
        return new PaintBoxAccessible(box);
    if (auto* spinner = dynamic_cast<UpDownWidget*>(object))
        return new UpDownAccessible(spinner);
    return nullptr;
}

bool ComesBefore(const QWidget* a, const QWidget* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    (void)installed;
}

QString SpokenText(const QString& caption) {
    QStringList lines = caption.split(QRegularExpression(QStringLiteral("\r?\n")));
    QString spoken;
    for (QString& line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (spoken.endsWith(QLatin1Char('-')) && line.at(0).isLower())
            spoken.chop(1); // "Winkel-" / "geschwindigkeit"
        else if (!spoken.isEmpty())
            spoken += QLatin1Char(' ');
        spoken += line;
    }
    return spoken;
}

void ApplyAccessibleLinks(QWidget* window, QWidget* widget, const AccessibleLinks& links) {
    QStringList names;
    for (const QString& labelName : links.LabelledBy)
        if (QWidget* label = Named(window, labelName))
            names.append(SpokenText(CaptionOf(label)));
    if (!links.LabelledBy.isEmpty()) {
        widget->setProperty(kLabelledBy, links.LabelledBy);
        if (auto* label = dynamic_cast<QLabel*>(Named(window, links.LabelledBy.last())))
            label->setBuddy(widget);
    }
    if (auto* label = dynamic_cast<LabelWidget*>(widget); label && !names.isEmpty())
        label->SetAccessiblePrefix(names.join(QLatin1Char(' ')));
    else if (!names.isEmpty())
        widget->setAccessibleName(names.join(QLatin1Char(' ')));
    if (!links.Name.isEmpty())
        widget->setAccessibleName(links.Name);
    if (QWidget* description = Named(window, links.DescribedBy)) {
        widget->setProperty(kDescribedBy, links.DescribedBy);
        widget->setAccessibleDescription(SpokenText(CaptionOf(description)));
    }
}

bool AddAccessKey(QWidget* window, QWidget* target, const QString& key) {
    const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        return false;
    auto* shortcut = new QShortcut(sequence, window);
    QObject::connect(shortcut, &QShortcut::activated, target, [target] {
        if (target->isEnabled() && target->isVisible())
            target->setFocus(Qt::ShortcutFocusReason);
    });
    const QString reach = QCoreApplication::translate(WindowTexts, "Erreichbar mit %1.")
                              .arg(sequence.toString(QKeySequence::NativeText));
    const QString description = target->accessibleDescription();
    target->setAccessibleDescription(description.isEmpty() ? reach : reach + ' ' + description);
    return true;
}

void SetReadingOrder(QWidget* parent, const std::vector<QWidget*>& tabbed) {
    QList<QWidget*> children;
    for (QObject* child : parent->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children.append(widget);
    QSet<QWidget*> attached;
    for (QWidget* child : children) {
        for (QWidget* label : LabelsOf(child))
            attached.insert(label);
        if (QWidget* description = DescriptionOf(child))
            attached.insert(description);
    }
    QList<QWidget*> loose;
    for (QWidget* child : children)
        if (!attached.contains(child) &&
            std::find(tabbed.begin(), tabbed.end(), child) == tabbed.end())
            loose.append(child);
    std::stable_sort(loose.begin(), loose.end(), ComesBefore);

    std::vector<QWidget*> anchors = tabbed;
    for (QWidget* widget : loose) {
        const auto next = std::find_if(anchors.begin(), anchors.end(), [&](QWidget* anchor) {
            return std::find(tabbed.begin(), tabbed.end(), anchor) != tabbed.end() &&
                   ComesBefore(widget, anchor);
        });
        anchors.insert(next, widget);
    }

    int place = 0;
    QSet<QWidget*> placed;
    const auto put = [&](QWidget* widget) {
        if (!widget || widget->parentWidget() != parent || placed.contains(widget))
            return;
        placed.insert(widget);
        widget->setProperty(kReadingOrder, place++);
    };
    for (QWidget* anchor : anchors) {
        for (QWidget* label : LabelsOf(anchor))
            put(label);
        put(anchor);
        put(DescriptionOf(anchor));
    }
    for (QWidget* child : children) // labels of controls in other containers
        put(child);
}

} // namespace tk
