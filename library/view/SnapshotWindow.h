#pragma once
#include "controls/view/Listbox.h"
#include "model/ProgramPlace.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>

class EditSession;
class Program;
class QLabel;
class QPushButton;
class QTimer;
class SnapshotServices;
class SnapshotWindow;
template <class W>
class WindowOwner;

// The snapshot grid: "No.", "Program", "Category", "Send". Cell clicks reach the window
// before the list's own handling; a contextual click is claimed and opens the menu.
class SnapGrid : public Listbox {
    Q_OBJECT
public:
    explicit SnapGrid(SnapshotWindow* owner);
    // The window is going: the grid reports nothing more to it.
    void Detach() { owner_ = nullptr; }

protected:
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    SnapshotWindow* owner_;
};

// The snapshot window: one instance for the run, created on first use; closing hides it.
class SnapshotWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the rename dialog on a program: its bank, its index and the dialog's mode.
    using RenameDialog = std::function<void(std::shared_ptr<Program> program, int bank, int index, ProgramPlace place)>;
    // The owner's window, made (and shown) on first use; its Rename item opens rename.
    static SnapshotWindow* Open(WindowOwner<SnapshotWindow>& owner, EditSession& session, SnapshotServices& services,
                                RenameDialog rename);
    EditSession& Session() const { return session_; }
    SnapshotServices& Services() const { return services_; }
    ~SnapshotWindow() override;


    // Grid handlers.
    bool SnGridCellClick(int row, int column, bool contextual);
    void SnGridDoubleClick();
    void SnGridChange();
    void SnGridCellTextChange(int row, int column, const std::string& text);
    void SnGridLostFocus();
    void SnGridContextualMenu();

    // Commands.
    void SnapList(int row);
    void AddRow(int row);
    // Once it has filled its list at its opening: from then on snapshots taken add rows.
    bool Opened() const { return opened_; }
    void SendOne();
    void RenameOne(const std::string& name);
    void MnuCopy();
    void MnuPaste();
    void MnuRename();
    void ResizeMe();
    void PushEditAction();
    void PushFileAction();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SnapshotWindow(EditSession& session, SnapshotServices& services, RenameDialog rename);
    EditSession& session_;
    SnapshotServices& services_;
    RenameDialog rename_;
    void EventOpen();
    int NumberOfRow(int row) const; // the "No." cell minus one, -1 when none
    std::string SnapshotCaption() const;

    SnapGrid* grid_;
    QPushButton* edit_;
    QPushButton* send_;
    QLabel* stat_;
    QTimer* timer_;
    QPushButton* file_;
    bool resized_ = false;
    bool filling_ = false;
    bool opened_ = false;
    int64_t currentSnapshot_ = 0; // index in the list; -1 when none is chosen
    int64_t lastRow_ = 0;
};
