/*
 * Turns a JSON window description into a live window in two stages. Parsing checks the text and
 * yields a form's Impl with a name and an empty window, which the TForm constructor needs before
 * anything else; BuildForm then has the Loader fill that window. The Loader walks the control list
 * once, creating widget and control object together, and gathers tab entries, containers and links
 * to other controls on the way. What depends on all controls being there, namely alignment, tab
 * chain and accessibility, follows in passes after that walk. Handler names are only recorded as
 * bindings, which TForm::BindEvents resolves later.
 */
#include "toolkit/qt/FormLoader.h"

#include "toolkit/Translation.h"

#include "toolkit/qt/Accessible.h"
#include "toolkit/qt/AlignLayout.h"
#include "toolkit/qt/Appearance.h"
#include "toolkit/qt/HandlerGuard.h"
#include "toolkit/qt/Label.h"
#include "toolkit/qt/PaintBox.h"
#include "toolkit/qt/Panel.h"
#include "toolkit/qt/PropertyReader.h"
#include "toolkit/qt/UpDown.h"
#include "toolkit/qt/WidgetCast.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace tk {

namespace {

// A control's caption in the program's language; the window's title is its
// name and stays.
QString Caption(PropertyReader& properties) {
    // A text without a translation comes back from translate unchanged, so the caption still
    // shows. The lookup happens once, at load time, so the translators have to be installed before
    // the form is built.
    return QCoreApplication::translate(WindowTexts,
                                       properties.String("Caption", {}).toUtf8().constData());
}

// The origin goes in front of each message and is kept in the Impl for the messages of later
// stages.
std::unique_ptr<TForm::Impl> Parse(const QByteArray& bytes, const std::string& origin) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(origin + ": " + error.errorString().toStdString() + " at offset " +
                                 std::to_string(error.offset));
    if (!document.isObject())
        throw std::runtime_error(origin + ": not a JSON object");
    auto impl = std::make_unique<TForm::Impl>();
    impl->Origin = origin;
    impl->Description = document.object();
    // A missing name and one that is not a string both come out empty here, and so end in the same
    // error.
    impl->Name = impl->Description.value(QLatin1String("Name")).toString().toStdString();
    if (impl->Name.empty())
        throw std::runtime_error(origin + ": the form lacks property 'Name'");
    // Made here and not in the Loader, because the TForm constructor passes the window to its
    // TControl base before BuildForm runs.
    impl->Window = std::make_unique<FormWidget>();
    return impl;
}

// Serves one load: the lists it gathers describe a single form and go away with it, while
// everything lasting is put into the Impl.
class Loader {
  public:
    Loader(TForm& form, TForm::Impl& impl) : form_(form), impl_(impl) {}

    // The order counts. The window comes first because controls take their parent's font; the
    // controls follow in list order, since a parent or an associated edit is looked up among those
    // already made. LinkForListeners comes after ChainTabOrder because it relies on the sorted tab
    // entries.
    void Load() {
        PropertyReader properties(impl_.Description, impl_.Origin + ": form '" + impl_.Name + "'");
        LoadWindow(properties);
        if (properties.Has("Controls")) {
            const QJsonArray controls = properties.Array("Controls");
            for (qsizetype i = 0; i < controls.size(); ++i)
                LoadControl(controls.at(i), static_cast<int>(i));
        }
        properties.Finish();
        AlignAll();
        ChainTabOrder();
        LinkForListeners();
    }

  private:
    // Order is the TabOrder of the description; Index is the place in the control list and decides
    // between equal orders.
    struct TabEntry {
        QWidget* Widget;
        int Order;
        int Index;
    };
    // The links are held as names, not pointers, since a control may name a label that comes later
    // in the list. The context is a copy, as the control's reader is gone when the links are
    // resolved.
    struct PendingLinks {
        QWidget* Widget;
        AccessibleLinks Links;
        QString AccessKey;
        std::string Context; // for messages
    };
    using Creator = QWidget* (Loader::*)(const std::string& name, PropertyReader& properties,
                                         QWidget* parent);
    // The flags tell LoadControl which shared properties to read for a kind. A kind that is a
    // Container must be Windowed as well: AppendTabChain reaches children only through their
    // parent's tab entry, and would otherwise leave them out.
    struct Kind {
        Creator Create;
        bool HasFont;
        bool HasColor;
        bool Windowed; // has a tab order
        bool HasTabStop;
        bool Container;
    };

    // The columns follow the fields of Kind. The row of TUpDown, for instance, has only Windowed
    // set: it reads a TabOrder, but no Font, Color or TabStop, and holds no children.
    static const std::map<QString, Kind>& Kinds() {
        static const std::map<QString, Kind> kinds = {
            {"TLabel", {&Loader::CreateLabel, true, false, false, false, false}},
            {"TEdit", {&Loader::CreateEdit, true, false, true, true, false}},
            {"TButton", {&Loader::CreateButton, true, false, true, true, false}},
            {"TCheckBox", {&Loader::CreateCheckBox, true, false, true, true, false}},
            {"TRadioButton", {&Loader::CreateRadioButton, true, false, true, true, false}},
            {"TUpDown", {&Loader::CreateUpDown, false, false, true, false, false}},
            {"TPanel", {&Loader::CreatePanel, true, true, true, false, true}},
            {"TPaintBox", {&Loader::CreatePaintBox, false, false, false, false, false}},
        };
        return kinds;
    }

    void LoadWindow(PropertyReader& properties) {
        FormWidget* window = impl_.Window.get();
        window->setObjectName(QString::fromStdString(impl_.Name));
        properties.String("Name");
        window->setWindowTitle(properties.String("Caption", {}));
        properties.Choice("BorderStyle", {{"bsSingle", 0}}, 0);
        // CustomizeWindowHint switches off Qt's default title bar buttons, so the window asks only
        // for those that BorderIcons names; without that property it asks for a bare title.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (properties.Has("BorderIcons"))
            for (const QJsonValue& icon : properties.Array("BorderIcons"))
                flags |= BorderIcon(properties, icon);
        window->setWindowFlags(flags);
        const bool centred =
            properties.Choice("Position", {{"poScreenCenter", true}, {"poDesigned", false}}, false);
        window->SetCentred(centred);
        window->move(properties.Int("Left", 0), properties.Int("Top", 0));
        // The size is that of the client area, without the title bar, and has no default, unlike
        // the position.
        window->setFixedSize(properties.Int("ClientWidth"), properties.Int("ClientHeight"));
        KeepActiveColours(window);
        ApplyColor(properties, window);
        // With no parent given, the font starts from the window's own; the controls placed
        // directly in the window then start from the result.
        ApplyFont(properties, window, nullptr);
        // Sizes are logical pixels whatever the screen, so there is nothing to scale.
        properties.Bool("Scaled", false);
        Bind(properties, "OnActivate", impl_.Name, &form_.OnActivate);
        // OnClose has another handler type than the other events, so Bind cannot take it. The
        // entry fills the Close pointer and leaves Notify null, which is how BindEvents knows the
        // table to search.
        if (properties.Has("OnClose"))
            impl_.Bindings.push_back({impl_.Name + ".OnClose",
                                      properties.String("OnClose").toStdString(), nullptr,
                                      &form_.OnClose});
    }

    // The system menu brings the close button with it. An entry that is not a string reads as an
    // empty name and is refused as unknown.
    static Qt::WindowFlags BorderIcon(const PropertyReader& properties, const QJsonValue& icon) {
        const QString name = icon.toString();
        if (name == QLatin1String("biSystemMenu"))
            return Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (name == QLatin1String("biMinimize"))
            return Qt::WindowMinimizeButtonHint;
        if (name == QLatin1String("biMaximize"))
            return Qt::WindowMaximizeButtonHint;
        // No return follows, so this function relies on Fail not coming back.
        properties.Fail("unknown border icon '" + name.toStdString() + "'");
    }

    // Builds one control completely except for what needs other controls to exist. The index
    // counts from zero and identifies the entry in messages as long as no name is known.
    void LoadControl(const QJsonValue& entry, int index) {
        const std::string where = impl_.Origin + ": control #" + std::to_string(index);
        if (!entry.isObject())
            throw std::runtime_error(where + " is not an object");
        // Read from the raw object first, because the reader's context is to contain the name.
        const QString nameText = entry.toObject().value(QLatin1String("Name")).toString();
        const std::string name = nameText.toStdString();
        PropertyReader properties(entry.toObject(),
                                  name.empty() ? where : impl_.Origin + ": control '" + name + "'");
        properties.String("Name");
        if (name.empty())
            properties.Fail("the name is empty");
        // The form's own name counts as taken: FindControl compares with it first, so a control of
        // that name could never be found.
        if (impl_.ByName.count(name) || name == impl_.Name)
            properties.Fail("the name is used twice");

        const QString kindName = properties.String("Kind");
        const auto kind = Kinds().find(kindName);
        if (kind == Kinds().end())
            properties.Fail("unknown kind '" + kindName.toStdString() + "'");
        // Looked up before the control itself is registered, so a control cannot be its own
        // parent.
        QWidget* parent = Parent(properties);

        // The creator also registers the control, so from here on later entries can refer to it by
        // name.
        QWidget* widget = (this->*kind->second.Create)(name, properties, parent);
        widget->setObjectName(nameText);
        if (kind->second.HasFont)
            ApplyFont(properties, widget, parent);
        if (kind->second.HasColor)
            ApplyColor(properties, widget);
        widget->setEnabled(properties.Bool("Enabled", true));
        // Relative to the parent widget, and required even for aligned controls.
        widget->setGeometry(properties.Int("Left"), properties.Int("Top"), properties.Int("Width"),
                            properties.Int("Height"));
        // Waits until caption, font and geometry are all set, and comes before any alignment.
        if (auto* label = dynamic_cast<LabelWidget*>(widget))
            label->AdjustBounds();
        const TAlign align = properties.Choice("Align",
                                               {{"alNone", TAlign::alNone},
                                                {"alTop", TAlign::alTop},
                                                {"alBottom", TAlign::alBottom},
                                                {"alLeft", TAlign::alLeft},
                                                {"alRight", TAlign::alRight},
                                                {"alClient", TAlign::alClient}},
                                               TAlign::alNone);
        // Aligned controls join their parent's layout in list order; AlignAll goes through the
        // parents once all controls are there.
        if (align != TAlign::alNone)
            AlignLayout::On(parent).AddAligned(widget, align);
        // Without a TabOrder the control gets 1073741824 and so sorts behind those with ordinary
        // numbers. Three controls with orders 2, none and 0 are visited as third, first, second.
        if (kind->second.Windowed)
            tabEntries_.push_back({widget, properties.Int("TabOrder", 1 << 30), index});
        // The default is what the widget already does. An unselected radio button has ClickFocus,
        // which lacks the TabFocus bit, so it stays off the tab key without being told. A control
        // taken off the tab key can still get the focus by a click.
        if (kind->second.HasTabStop &&
            !properties.Bool("TabStop", widget->focusPolicy() & Qt::TabFocus))
            widget->setFocusPolicy(Qt::ClickFocus);
        if (kind->second.Container)
            containers_.push_back(widget);
        ReadLinks(properties, widget);
        properties.Finish();
    }

    // Only controls earlier in the list are found, which rules out cycles and puts each container
    // ahead of its children. Without the property the window is the parent.
    QWidget* Parent(PropertyReader& properties) {
        if (!properties.Has("Parent"))
            return impl_.Window.get();
        const std::string parentName = properties.String("Parent").toStdString();
        const auto found = impl_.ByName.find(parentName);
        if (found == impl_.ByName.end())
            properties.Fail("unknown parent '" + parentName + "'");
        if (!dynamic_cast<TPanel*>(found->second))
            properties.Fail("parent '" + parentName + "' cannot hold controls");
        return found->second->Widget();
    }

    // Controls owns the object, while ByName only points to it; the widget belongs to its Qt
    // parent. The object stays at its address when the vector grows, so bindings and signal
    // handlers may keep the raw pointer. The name must be unique, which LoadControl has checked,
    // or the index entry would be overwritten.
    template <class C>
    C* Adopt(const std::string& name, QWidget* widget) {
        auto control = std::make_unique<C>(name, widget);
        C* raw = control.get();
        impl_.ByName[name] = raw;
        impl_.Controls.push_back(std::move(control));
        return raw;
    }

    // Records the wish only: the slot, a member of the form or of a control object, is filled by
    // BindEvents. An event the description leaves out gets no binding.
    void Bind(PropertyReader& properties, const char* event, const std::string& name,
              TNotifyEvent* slot) {
        if (properties.Has(event))
            impl_.Bindings.push_back(
                {name + "." + event, properties.String(event).toStdString(), slot, nullptr});
    }

    QWidget* CreateLabel(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new LabelWidget(parent);
        Adopt<TLabel>(name, widget);
        widget->SetAutoSize(properties.Bool("AutoSize", true));
        widget->SetCaption(Caption(properties));
        return widget;
    }

    QWidget* CreateEdit(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new QLineEdit(parent);
        TEdit* edit = Adopt<TEdit>(name, widget);
        // Set before textChanged is connected, so the initial text raises no OnChange.
        widget->setText(properties.String("Text", {}));
        widget->setReadOnly(properties.Bool("ReadOnly", false));
        Bind(properties, "OnChange", name, &edit->OnChange);
        // Typing and setting the text alike: textChanged covers both.
        QObject::connect(widget, &QLineEdit::textChanged, widget,
                         [edit] { RaiseEvent(edit->OnChange, edit); });
        return widget;
    }

    QWidget* CreateButton(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new QPushButton(parent);
        TButton* button = Adopt<TButton>(name, widget);
        widget->setText(Caption(properties));
        // Enter on a focused button presses that button rather than the default
        // one. The default button itself is not auto-default: outside dialogs,
        // Qt takes the default mark and its look from an auto-default button
        // whenever it loses the focus.
        const bool isDefault = properties.Bool("Default", false);
        widget->setAutoDefault(!isDefault);
        if (isDefault) {
            widget->setDefault(true);
            // setDefault only marks the button; in Qt it is QDialog that acts on the mark when
            // Enter is pressed. The window is therefore told its default button as well.
            impl_.Window->SetDefaultButton(widget);
        }
        Bind(properties, "OnClick", name, &button->OnClick);
        // The widget is the context of the connection, which ends with it. As the form destroys
        // its window before its controls, the captured pointer outlives the connection.
        QObject::connect(widget, &QPushButton::clicked, widget,
                         [button] { RaiseEvent(button->OnClick, button); });
        return widget;
    }

    QWidget* CreateCheckBox(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new QCheckBox(parent);
        Adopt<TCheckBox>(name, widget);
        widget->setText(Caption(properties));
        widget->setChecked(properties.Bool("Checked", false));
        return widget;
    }

    QWidget* CreateRadioButton(const std::string& name, PropertyReader& properties,
                               QWidget* parent) {
        // Auto-exclusive: the radio buttons of one parent form one group.
        auto* widget = new QRadioButton(parent);
        TRadioButton* radio = Adopt<TRadioButton>(name, widget);
        widget->setText(Caption(properties));
        // Only the selected button of a group is a tab stop.
        QObject::connect(widget, &QRadioButton::toggled, widget, [widget](bool checked) {
            widget->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        // Stands between the two connections on purpose: a selection made here updates the focus
        // policy but raises no OnClick. If an earlier button of the group was selected, it is
        // switched off and gives up its tab stop.
        widget->setChecked(properties.Bool("Checked", false));
        // Needed for the unselected case: setChecked(false) changes nothing on a new button, so
        // toggled does not fire and the policy would stay at Qt's default.
        widget->setFocusPolicy(widget->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        Bind(properties, "OnClick", name, &radio->OnClick);
        // A switch from one button to another fires toggled on both, and only the newly selected
        // one raises OnClick. A selection made by the program counts too, while a click on the
        // selected button does not.
        QObject::connect(widget, &QRadioButton::toggled, widget, [radio](bool checked) {
            if (checked)
                RaiseEvent(radio->OnClick, radio);
        });
        return widget;
    }

    QWidget* CreateUpDown(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new UpDownWidget(parent);
        Adopt<TUpDown>(name, widget);
        UpDownSettings settings;
        settings.Min = properties.Int("Min", 0);
        settings.Max = properties.Int("Max", 100);
        settings.Increment = properties.Int("Increment", 1);
        settings.Position = properties.Int("Position", 0);
        settings.Wrap = properties.Bool("Wrap", false);
        properties.Choice("Orientation", {{"udVertical", 0}}, 0);
        // Equal bounds are allowed. The increment must be at least 1, so a downward step cannot be
        // written as a negative one.
        if (settings.Min > settings.Max || settings.Increment <= 0)
            properties.Fail("needs Min <= Max and a positive Increment");
        // Stays null when no edit is named. A named edit must come earlier in the list than this
        // control.
        QLineEdit* associate = nullptr;
        if (properties.Has("Associate")) {
            const std::string editName = properties.String("Associate").toStdString();
            const auto found = impl_.ByName.find(editName);
            if (found == impl_.ByName.end() || !dynamic_cast<TEdit*>(found->second))
                properties.Fail("unknown edit '" + editName + "' to associate");
            associate = WidgetAs<QLineEdit>(*found->second);
        }
        widget->Configure(settings, associate);
        return widget;
    }

    QWidget* CreatePanel(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new PanelWidget(parent);
        TPanel* panel = Adopt<TPanel>(name, widget);
        // No signal is connected for a panel or a paint box; the widget is given its control
        // object instead.
        widget->SetOwner(panel);
        widget->setText(Caption(properties));
        // A named list, since it is used twice and its array must live as long as both calls.
        const std::initializer_list<std::pair<const char*, TBevelCut>> cuts = {
            {"bvNone", TBevelCut::bvNone},
            {"bvLowered", TBevelCut::bvLowered},
            {"bvRaised", TBevelCut::bvRaised}};
        const TBevelCut outer = properties.Choice("BevelOuter", cuts, TBevelCut::bvRaised);
        const TBevelCut inner = properties.Choice("BevelInner", cuts, TBevelCut::bvNone);
        widget->SetBevels(outer, inner);
        Bind(properties, "OnResize", name, &panel->OnResize);
        return widget;
    }

    QWidget* CreatePaintBox(const std::string& name, PropertyReader& properties, QWidget* parent) {
        auto* widget = new PaintBoxWidget(parent);
        TPaintBox* box = Adopt<TPaintBox>(name, widget);
        widget->SetOwner(box);
        Bind(properties, "OnPaint", name, &box->OnPaint);
        return widget;
    }

    // Parents come before their children in the list, so one pass in that
    // order lays out every level with its parent's final size.
    void AlignAll() {
        AlignChildren(impl_.Window.get());
        for (QWidget* container : containers_)
            AlignChildren(container);
    }

    // The tab key visits the controls of each parent in their tab order, a
    // container's controls at the container's place.
    void ChainTabOrder() {
        // Sorts the controls of all parents together. That is enough, because AppendTabChain picks
        // out one parent at a time and the order among siblings is kept.
        std::stable_sort(tabEntries_.begin(), tabEntries_.end(),
                         [](const TabEntry& a, const TabEntry& b) {
                             return a.Order != b.Order ? a.Order < b.Order : a.Index < b.Index;
                         });
        std::vector<QWidget*> chain;
        AppendTabChain(impl_.Window.get(), chain);
        // Links neighbours from front to back: for a, b, c first a to b, then b to c. With fewer
        // than two widgets there is nothing to link.
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    // Goes depth first. With an edit at 0, a panel at 1 holding two buttons, and a check box at 2,
    // the chain is edit, both buttons, check box, provided the panel takes no focus itself.
    void AppendTabChain(const QWidget* parent, std::vector<QWidget*>& chain) const {
        for (const TabEntry& entry : tabEntries_) {
            if (entry.Widget->parentWidget() != parent)
                continue;
            // Only widgets without any focus are left out. An unselected radio button stays in the
            // chain, so its place is right once a selection makes it a tab stop.
            if (entry.Widget->focusPolicy() != Qt::NoFocus)
                chain.push_back(entry.Widget);
            AppendTabChain(entry.Widget, chain);
        }
    }

    // Links to other controls are resolved once all of them exist.
    void ReadLinks(PropertyReader& properties, QWidget* widget) {
        PendingLinks pending{widget, {}, {}, properties.Context()};
        if (properties.Has("LabelledBy"))
            for (const QJsonValue& label : properties.Array("LabelledBy"))
                pending.Links.LabelledBy.append(label.toString());
        // An empty text stands for a property that was not given, here and for the access key.
        pending.Links.DescribedBy = properties.String("DescribedBy", {});
        pending.Links.Name = properties.String("AccessibleName", {});
        pending.AccessKey = properties.String("AccessKey", {});
        links_.push_back(std::move(pending));
    }

    // What a screen reader says of each control, and in which order.
    void LinkForListeners() {
        for (const PendingLinks& pending : links_) {
            // A copy, so that the describing control can be checked along with the labels without
            // becoming a label itself.
            QStringList named = pending.Links.LabelledBy;
            if (!pending.Links.DescribedBy.isEmpty())
                named.append(pending.Links.DescribedBy);
            for (const QString& name : named)
                if (!impl_.ByName.count(name.toStdString()))
                    throw std::runtime_error(pending.Context + ": no control '" +
                                             name.toStdString() + "' to name or describe it");
            ApplyAccessibleLinks(impl_.Window.get(), pending.Widget, pending.Links);
            if (!pending.AccessKey.isEmpty() &&
                !AddAccessKey(impl_.Window.get(), pending.Widget, pending.AccessKey))
                throw std::runtime_error(pending.Context + ": unknown access key '" +
                                         pending.AccessKey.toStdString() + "'");
        }
        std::vector<QWidget*> parents{impl_.Window.get()};
        parents.insert(parents.end(), containers_.begin(), containers_.end());
        for (QWidget* parent : parents) {
            std::vector<QWidget*> tabbed;
            // Relies on the order ChainTabOrder has left. Only direct children count, including
            // those that take no focus, such as a panel; what a container holds is handled in its
            // own turn.
            for (const TabEntry& entry : tabEntries_)
                if (entry.Widget->parentWidget() == parent)
                    tabbed.push_back(entry.Widget);
            SetReadingOrder(parent, tabbed);
        }
    }

    TForm& form_;
    // Owned by the form. The Loader adds controls, names and bindings to it.
    TForm::Impl& impl_;
    std::vector<TabEntry> tabEntries_;
    std::vector<PendingLinks> links_;
    // In list order, so an outer container stands before the ones inside it.
    std::vector<QWidget*> containers_;
};

} // namespace

// The name is the bare file name: "Main" reads ":/forms/Main.json" from the Qt resource system.
std::unique_ptr<TForm::Impl> ReadFormResource(const std::string& resourceName) {
    const QString path =
        QStringLiteral(":/forms/%1.json").arg(QString::fromStdString(resourceName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no window description '" + resourceName + "' (" +
                                 path.toStdString() + ")");
    return Parse(file.readAll(), "window description '" + resourceName + "'");
}

// There is no resource name to report, so messages carry a fixed origin.
std::unique_ptr<TForm::Impl> ReadFormText(const std::string& json) {
    return Parse(QByteArray::fromStdString(json), "window description");
}

// Called from the TForm constructor once the window knows its form. If the load throws, the
// constructor fails and the Impl goes with it, along with the widgets and controls made so far.
void BuildForm(TForm& form, TForm::Impl& impl) {
    InstallAccessibleInterfaces();
    Loader(form, impl).Load();
}

} // namespace tk
