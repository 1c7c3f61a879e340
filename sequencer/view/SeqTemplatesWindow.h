#pragma once
#include "controls/view/Listbox.h"
#include "base/Bytes.h"

#include <QtWidgets/QWidget>
#include <string>

class QPushButton;
class QMenu;
class SeqTemplatesWindow;
class EditSession;
template <class W>
class WindowOwner;
namespace SeqShared {
class TemplateTargets;
}

// The template grid: "No.", "4 x Sequence", "Send"; a click in "Send" applies the row.
class TemplateGrid : public Listbox {
    Q_OBJECT
public:
    explicit TemplateGrid(SeqTemplatesWindow* owner);

protected:
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    SeqTemplatesWindow* owner_;
};

// The sequence-template window: one for the session, created on first use (it then loads bank
// U1); closing only hides it.
class SeqTemplatesWindow : public QWidget {
    Q_OBJECT
public:
    // The owner's window, made on first use; its Save and Load go to files.
    static SeqTemplatesWindow* Open(WindowOwner<SeqTemplatesWindow>& owner, EditSession& session,
                                    SeqShared::TemplateTargets& files);


    void LbGridCellClick(int row, int column);
    void BevelBAction(int index);
    void SaveClicked();
    void AddClicked();

    void AddSeqTemp(const std::string& name, const Bytes& data);
    void LoadSequenceTemplates(const Bytes& fileBytes);
    void LoadFrom(int source);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    SeqTemplatesWindow(EditSession& session, SeqShared::TemplateTargets& files);
    EditSession* session_;
    SeqShared::TemplateTargets& files_;
    TemplateGrid* grid_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* add_;
    QMenu* menu_;
};
