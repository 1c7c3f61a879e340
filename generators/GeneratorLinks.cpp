#include "generators/GeneratorLinks.h"

namespace GeneratorLinks {
std::function<int()> ModelByte;
std::function<ParamLimits(int64_t)> Limits;
std::function<std::shared_ptr<TQ_Program>(int64_t, int64_t)> BankProgram;
std::function<std::optional<Bytes>(const std::string&)> PrefLoadBin;
std::function<void(const std::string&, const Bytes&)> PrefSaveBin;
std::function<std::optional<int64_t>(const CaptionModule::MenuItem&)> PopupEntryMenu;

ParamLimits LimitsOf(int64_t byte) { return Limits ? Limits(byte) : ParamLimits{}; }
}
