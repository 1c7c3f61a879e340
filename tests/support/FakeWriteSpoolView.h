#pragma once
#include "banks/WriteSpoolView.h"
#include <QElapsedTimer>
#include <string>
#include <vector>

// Records what a write spool shows, and when each progress row came.
class FakeWriteSpoolView final : public WriteSpoolView {
public:
    FakeWriteSpoolView() { clock.start(); }

    std::string labelA = "-", labelB = "-";
    std::vector<std::string> rows;
    std::vector<qint64> at; // ms since the view was made, one per row
    bool closed = false;

    void SetLabelA(const std::string& text) override { labelA = text; }
    void SetLabelB(const std::string& text) override { labelB = text; }
    void ClearList() override {}
    void AddRow(const std::string& text) override
    {
        rows.push_back(text);
        at.push_back(clock.elapsed());
    }
    void ShowDone(bool) override {}
    void SetIntervalCaption(const std::string&) override {}
    void Close() override { closed = true; }

private:
    QElapsedTimer clock;
};
