#pragma once

#include "platform/control_row.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStaticText>
#include <QWidget>

#include <string>
#include <string_view>

#include <memory>
#include <vector>

class QTabBar;

namespace ostrik {

class HtmlView;
class Label;

// Labels whose texts are drawn at one size: the largest at which every member's text
// shows whole, so that a column of values never mixes sizes. A member whose text,
// font or width changes has the whole group laid out again.
class LabelSizeGroup
{
public:
    LabelSizeGroup() = default;
    LabelSizeGroup(const LabelSizeGroup &) = delete;
    LabelSizeGroup &operator=(const LabelSizeGroup &) = delete;
    // The members, which may outlive the group while their window tears down, are
    // each left on their own.
    ~LabelSizeGroup();
    void add(Label *label);
    // The size, in points, that every member is drawn at.
    qreal points();
    // A member's text, font or width changed: the group's size is worked out again
    // and every member repaints.
    void changed();

private:
    std::vector<Label *> m_members;
    qreal m_points = -1; // -1: work it out again
};

// The control classes that windows are built from. Each names the kind of control
// row it is made from, and carries the laid-out settings that Qt has no property
// for, so that code and tests can read them back.

// A one-line text label in one colour. A text wider than the label is drawn in a
// smaller size so that it shows whole, glyphs and all, rather than cut off. The text
// is laid out once and kept until the text, the font or the width changes. A label of its own
// rather than QLabel: dozens of them are made at start-up and rewritten by every
// calculation, and none needs rich text, selection or a size of its own.
class Label : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::Label;
    explicit Label(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    // The same text in UTF-8, as the calculators read and write it; kept beside the
    // text so that reading a number back costs no conversion.
    const std::string &utf8Text() const { return m_utf8; }
    void setUtf8Text(std::string_view text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setTextColour(Colour colour);
    Colour textColour() const { return m_colour; }
    void setAlign(Align align);
    // Joins the group whose members are drawn at one size (nullptr: none).
    void setSizeGroup(LabelSizeGroup *group);
    // The font the text is drawn in: the label's font, made smaller when the text, or
    // another text of its group, would not show whole in it.
    const QFont &drawnFont();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class LabelSizeGroup; // leaves its members on their own when it goes
    void ensureLaidOut();
    void relayOut(); // the text, font, alignment or group changed
    // The size, in points, at which this label's own text shows whole.
    qreal fittedPoints();
    // Lays out the text in the label's font at `points` (its own size when larger),
    // shrinking further while it does not show whole.
    void layOutAt(qreal points);

    QString m_text;
    std::string m_utf8;
    Qt::Alignment m_alignment;
    Colour m_colour = kBlack;
    QStaticText m_laidOut;
    QFont m_laidOutFont; // the font, fitted to the width
    QPointF m_origin; // top left of the laid-out text
    int m_laidOutWidth = -1; // -1: lay out again (text, font or alignment changed)
    LabelSizeGroup *m_group = nullptr;
    qreal m_fittedPoints = -1;
    int m_fittedWidth = -1; // -1: fit again
};

// A picture in a box, drawn at the box's top left corner or centred in it: the
// canvas and the image viewer, which differ in nothing else. The box keeps the
// picture's name and fetches it when first painted or asked for it, so that the
// pictures of pages not shown yet cost the start-up nothing.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    void setPicture(PictureId id);
    PictureId pictureId() const { return m_id; }
    const Picture *picture() const { return ostrik::picture(m_id); }

protected:
    enum class Placement : bool { TopLeft, Centred };
    PictureBox(Placement placement, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    Placement m_placement;
    PictureId m_id = PictureId::None;
};

// A drawing surface that shows a backdrop picture at its top left corner.
class Canvas : public PictureBox
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::Canvas;
    explicit Canvas(QWidget *parent = nullptr)
        : PictureBox(Placement::TopLeft, parent)
    {
    }
    void setBackdrop(PictureId id) { setPicture(id); }
    const Picture *backdrop() const { return picture(); }
};

// A push button; Pressed is its click.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::PushButton;
    explicit PushButton(QWidget *parent = nullptr);
};

// A single-line text field. Its typing limit applies to what the user types or
// pastes: an edit that would make the text longer than the limit is refused whole.
// Text set by the program is shown whole, and deleting from it is allowed.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::TextField;
    explicit TextField(QWidget *parent = nullptr);
    void setMaxTyped(int count) { m_maxTyped = count; }
    int maxTyped() const { return m_maxTyped; }
    // Hides QLineEdit::setText so that the program's own texts pass the limit.
    void setText(const QString &text);
    void setTextColour(Colour colour);
    Colour textColour() const { return m_textColour; }
    void setBackgroundColour(Colour colour);

protected:
    // Draws the hint (the placeholder text) itself, see there.
    void paintEvent(QPaintEvent *event) override;

private:
    class TypingLimit;

    int m_maxTyped = 0;
    bool m_settingText = false;
    QString m_shown; // the text before the edit being checked
    Colour m_textColour = kBlack;
};

// Pages under a row of small tabs; the page area starts kTabBarHeight below the top.
class TabPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::TabPanel;
    static constexpr int kTabBarHeight = 22;

    explicit TabPanel(QWidget *parent = nullptr);
    void setPages(const QStringList &captions);
    int pageCount() const;
    QWidget *page(int index) const; // from 0
    int selectedPage() const;
    void selectPage(int index);
    QTabBar *tabBar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTabBar *m_bar;
    QStackedWidget *m_pages;
};

// Pages without tabs; only code selects the page shown.
class PagePanel : public QStackedWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::PagePanel;
    explicit PagePanel(QWidget *parent = nullptr);
    void setPageCount(int count);
    int selectedPanelIndex() const { return currentIndex(); }
    void setSelectedPanelIndex(int index) { setCurrentIndex(index); }
};

// A horizontal divider line centred in its box.
class Separator : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::Separator;
    explicit Separator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A filled rectangle with a one-pixel border.
class RectangleControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::Rectangle;
    explicit RectangleControl(QWidget *parent = nullptr);
    void setColours(Colour border, Colour fill);
    Colour borderColour() const { return m_border; }
    Colour fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colour m_border = kBlack;
    Colour m_fill = kWhite;
};

// Shows a picture centred in its box.
class ImageViewer : public PictureBox
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::ImageViewer;
    explicit ImageViewer(QWidget *parent = nullptr)
        : PictureBox(Placement::Centred, parent)
    {
    }
    void setImage(PictureId id) { setPicture(id); }
    const Picture *image() const { return picture(); }
};

// A small busy indicator, drawn still: nothing drives it.
class ProgressWheel : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::ProgressWheel;
    explicit ProgressWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A web page inside a window. The web engine behind it is loaded when the first
// viewer is made; where none can be had, the viewer says so in the page's place.
class HtmlViewer : public QWidget
{
    Q_OBJECT
public:
    static constexpr ControlKind kKind = ControlKind::HtmlViewer;
    explicit HtmlViewer(QWidget *parent = nullptr);
    ~HtmlViewer() override;
    void loadURL(const QString &url);
    // The address last asked for; the page shown differs once a link is followed.
    QString url() const { return m_url; }
    bool showsPages() const { return m_view != nullptr; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<HtmlView> m_view;
    QLabel *m_unavailable = nullptr;
    QString m_url;
};

} // namespace ostrik
