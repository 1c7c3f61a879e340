#pragma once
#include <string>

// What the write spool shows; its window implements it and hands it to WriteSpool when made.
class WriteSpoolView {
public:
    virtual ~WriteSpoolView() = default;
    virtual void SetLabelA(const std::string& text) = 0;
    virtual void SetLabelB(const std::string& text) = 0;
    virtual void ClearList() = 0;
    virtual void AddRow(const std::string& text) = 0;
    virtual void ShowDone(bool on) = 0;
    virtual void SetIntervalCaption(const std::string& text) = 0;
    virtual void Close() = 0;
};
