#include "BenchSupport.h"
#include "SimInstrumentProcess.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

// A program started as the user starts it, timed until its first window is mapped on an X
// display (the editor's splash), and until its main window is mapped and painted (its pixels
// on screen: the event loop has handled the window's first expose and waits for input): the
// editor itself, and an empty Qt Widgets window of the size of the splash to compare with (its
// one window is its first and its main one). The display is an Xvfb of the benchmark's own;
// the editor finds the JACK server of the tests when ZOR_JACK=1, else none.
namespace {
class Display {
public:
    std::string error;
    QString name;

    bool Start()
    {
        if (conn_)
            return true;
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp"});
        if (!xvfb_.waitForStarted(20000)) {
            error = "Xvfb did not start";
            return false;
        }
        QElapsedTimer t;
        t.start();
        while (!xvfb_.canReadLine() && xvfb_.state() == QProcess::Running && t.elapsed() < 20000)
            xvfb_.waitForReadyRead(100);
        const QString number = QString::fromLocal8Bit(xvfb_.readLine()).trimmed();
        if (number.isEmpty()) {
            error = "Xvfb told no display";
            return false;
        }
        name = ":" + number;
        conn_ = xcb_connect(name.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(conn_)) {
            error = "no connection to " + name.toStdString();
            return false;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
        return true;
    }

    // Drops what earlier programs left in the event queue.
    void Drain()
    {
        free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
            free(e);
    }

    // Waits for a top-level window at least minimum in size to be mapped; its size, or 0x0
    // after the time. window: the one mapped.
    QSize WaitForMap(int ms, QSize minimum = QSize(1, 1), xcb_window_t* window = nullptr)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                free(e);
                if (mapped) {
                    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr);
                    const QSize size = g ? QSize(g->width, g->height) : QSize(0, 0);
                    free(g);
                    if (size.width() < minimum.width() || size.height() < minimum.height())
                        continue;
                    if (window)
                        *window = w;
                    return size;
                }
            }
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            poll(&p, 1, 50);
        }
        return {0, 0};
    }

    // Waits until window shows something other than the server's black at its middle (the
    // program painted it: its event loop handled the window's first expose and is back to
    // waiting for input); false after the time.
    bool WaitForPainted(xcb_window_t window, QSize size, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            xcb_get_image_reply_t* r = xcb_get_image_reply(
                conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(size.width() / 2), int16_t(size.height() / 2), 1, 1, ~0u),
                nullptr);
            bool painted = false;
            if (r) {
                const uint8_t* data = xcb_get_image_data(r);
                for (int i = 0; i < xcb_get_image_data_length(r) && i < 3; ++i)
                    painted = painted || data[i] != 0;
                free(r);
            }
            if (painted)
                return true;
            usleep(2000);
        }
        return false;
    }

    ~Display()
    {
        if (conn_)
            xcb_disconnect(conn_);
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            xvfb_.waitForFinished(5000);
        }
    }

private:
    QProcess xvfb_;
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
};

Display& display()
{
    static Display d;
    return d;
}

// A program started from a folder of its own (the editor keeps its settings beside itself),
// timed from its start until its first window is mapped.
class Starter {
public:
    std::string error;
    explicit Starter(const QString& program)
    {
        Display& d = display();
        if (!d.Start()) {
            error = d.error;
            return;
        }
        exe_ = folder_.filePath(QFileInfo(program).fileName());
        if (::link(program.toLocal8Bit(), exe_.toLocal8Bit()) != 0 && !QFile::copy(program, exe_)) {
            error = "cannot place " + program.toStdString();
            return;
        }
        // The editor's pictures and data files lie beside it, as where it is installed.
        const QString resources = QFileInfo(program).absolutePath() + "/resources";
        if (QFileInfo::exists(resources))
            QFile::link(resources, folder_.filePath("resources"));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", d.name);
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("HOME", folder_.path());
        env_.insert("XDG_CONFIG_HOME", folder_.path() + "/config");
        env_.insert("XDG_RUNTIME_DIR", folder_.path());
        if (!JackWanted()) {
            // No server of ours: the editor must not start one.
            env_.insert("JACK_DEFAULT_SERVER", "zor_bench_no_server");
            env_.insert("JACK_NO_START_SERVER", "1");
        }
    }

    struct Times {
        double FirstWindow = -1; // seconds to the first window mapped
        double Ready = -1;       // to the main window mapped and painted
    };
    // The times of one start, negative (and error) when a window did not come. mainWindow: the
    // least size of the main window, which comes after the first one (none: the first window
    // is the main one).
    Times Once(QSize mainWindow = QSize())
    {
        Display& d = display();
        d.Drain();
        QProcess p;
        p.setProcessEnvironment(env_);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        p.start(exe_, {});
        Times times;
        xcb_window_t window = 0;
        const QSize size = d.WaitForMap(30000, QSize(1, 1), &window);
        times.FirstWindow = double(clock.nsecsElapsed()) / 1e9;
        QSize main = size;
        if (size != QSize(550, 260)) {
            error = "no 550x260 window was mapped: " + std::to_string(size.width()) + "x" + std::to_string(size.height());
            times.FirstWindow = -1;
        } else if (mainWindow.isValid() && (main = d.WaitForMap(30000, mainWindow, &window)).isEmpty()) {
            error = "no main window was mapped";
        } else if (!d.WaitForPainted(window, main, 30000)) {
            error = "the main window was not painted";
        } else {
            times.Ready = double(clock.nsecsElapsed()) / 1e9;
        }
        p.kill();
        p.waitForFinished(10000);
        return times;
    }

private:
    QTemporaryDir folder_;
    QString exe_;
    QProcessEnvironment env_;
};

QString Built(const char* relative)
{
    QString build = qEnvironmentVariable("ZOR_BUILD_DIR");
    if (build.isEmpty())
        build = ZOR_BUILD_DIR_DEFAULT;
    return build + "/" + relative;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The editor against an empty Qt Widgets window of the size of its splash, started by turns
// (empty window, editor, empty window, ...) so that both meet the same machine; each iteration
// is one pair, its time the editor's to its first window. The counters give both medians to the
// first window and their ratio, and to the main window painted, waiting for input (the editor's main window
// is the one at least 800 x 500 that comes after the splash; the empty window's is its one).
void BM_StartUpEditorAgainstEmptyWindow(benchmark::State& state)
{
    Starter editor(Built("virir_editor")), empty(Built("bench/zor_empty_window"));
    if (!editor.error.empty() || !empty.error.empty()) {
        state.SkipWithError((editor.error + empty.error).c_str());
        return;
    }
    std::vector<double> editorTimes, emptyTimes, editorReady, emptyReady;
    for (auto _ : state) {
        const Starter::Times e = empty.Once();
        const Starter::Times t = editor.Once(QSize(800, 500));
        if (e.Ready < 0 || t.Ready < 0) {
            state.SkipWithError((editor.error + empty.error).c_str());
            break;
        }
        emptyTimes.push_back(e.FirstWindow);
        editorTimes.push_back(t.FirstWindow);
        emptyReady.push_back(e.Ready);
        editorReady.push_back(t.Ready);
        state.SetIterationTime(t.FirstWindow);
    }
    const double m = Median(editorTimes), n = Median(emptyTimes);
    state.counters["editor_median_ms"] = m * 1000;
    state.counters["empty_median_ms"] = n * 1000;
    state.counters["ratio"] = n > 0 ? m / n : 0;
    const double r = Median(editorReady), q = Median(emptyReady);
    state.counters["editor_ready_median_ms"] = r * 1000;
    state.counters["empty_ready_median_ms"] = q * 1000;
    state.counters["ready_ratio"] = q > 0 ? r / q : 0;
}
}

// Eleven pairs (one in the quick mode), once: the medians are taken within the run.
void RegisterStartUpBench()
{
    auto* b = benchmark::RegisterBenchmark("BM_StartUpEditorAgainstEmptyWindow", BM_StartUpEditorAgainstEmptyWindow);
    b->Setup(BenchSupport::Fresh)->Teardown(BenchSupport::Fresh)->UseManualTime()->Unit(benchmark::kMillisecond);
    b->Iterations(BenchSupport::Quick() ? 1 : 11)->Repetitions(1);
}
