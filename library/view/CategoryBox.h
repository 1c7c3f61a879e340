#pragma once
#include <QtWidgets/QWidget>
#include <string>

// The drawn box of one library category: the name part (0..169) and the count part right of
// it. It knows nothing of the library: what it draws comes from its source, what the user
// does goes to its container through the signals.
class CategoryBox : public QWidget {
    Q_OBJECT
public:
    // What the boxes show, asked at every painting.
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::string Caption(int category) const = 0;
        virtual std::string ItemCount(int category) const = 0;
        virtual uint32_t BackColor() const = 0;
        virtual int CurrentCategory() const = 0;
    };

    // The source outlives the box.
    CategoryBox(int index, const Source& source, QWidget* parent = nullptr);
    int Index() const { return index_; }
    // The count the box shows now.
    std::string ItemCount() const { return source_.ItemCount(index_); }

    void RefreshMe() { update(); }
    // The box as it draws now.
    QImage DrawLab() const;

signals:
    void MouseDownOnName();
    void MouseDownOnNumber();
    void PopUpName(int x, int y);
    void Notify(const std::string& text);
    void DropObject(const std::string& text);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    uint32_t textColour_ = 0xFFFFFF;
    int index_;
    const Source& source_;
};
