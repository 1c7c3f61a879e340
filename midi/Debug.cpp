#include "midi/Debug.h"
#include <cstdio>


namespace {
const char* const LineEnd = "\n";

std::string HexNumber(int64_t v)
{
    char buf[24];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%llX", static_cast<unsigned long long>(-(v + 1)) + 1ULL);
    else
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}
}

void Debug::Close()
{
    if (owner_)
        owner_->CloseTrafficLog(); // ends this object
}

std::string Debug::Hex(const Bytes& t, size_t n)
{
    std::string out;
    char buf[4];
    for (size_t i = 0; i < n && i < t.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%X ", unsigned(t[i]));
        out += buf;
    }
    return out;
}

void Debug::changed()
{
    if (Changed)
        Changed();
}

void Debug::Line(const char* prefix, const Bytes& t)
{
    DebStr += prefix + std::to_string(t.size()) + ") " + Hex(t) + "\r\n";
    Text1 = DebStr;
    changed();
}

void Debug::PrintXR(const Bytes& t) { Line("REC (", t); }
void Debug::PrintXS(const Bytes& t) { Line("TRN (", t); }

void Debug::ClearD()
{
    DebStr.clear();
    Text1.clear();
    changed();
}

void Debug::Print(const std::string& t)
{
    Title = t;
    Text1 += t + LineEnd;
    changed();
}

void Debug::PrintS(const std::string& t)
{
    Text1 += t + LineEnd;
    changed();
}

void Debug::PrintIL(int64_t n)
{
    Text1 += " " + std::to_string(n);
    changed();
}

void Debug::PrintC(int64_t x, int64_t y, int64_t z)
{
    Text1 += HexNumber(x) + " " + HexNumber(y) + " " + HexNumber(z) + LineEnd;
    changed();
}

void Debug::PrintXL(const Bytes& t, size_t n)
{
    Text1 += "(" + std::to_string(t.size()) + ") " + Hex(t, n) + "\r\n";
    changed();
}
