#include "generators/GeneratorLinks.h"

namespace GeneratorLinks {
std::function<int()> ModelByte;
std::function<ParamLimits(int64_t)> Limits;
std::function<std::shared_ptr<TQ_Program>(int64_t, int64_t)> BankProgram;
std::function<std::optional<Bytes>(const std::string&)> PrefLoadBin;
std::function<void(const std::string&, const Bytes&)> PrefSaveBin;
std::function<std::optional<int64_t>(const CaptionModule::MenuItem&)> PopupEntryMenu;
std::function<void(int64_t, int64_t, std::shared_ptr<TQ_Program>)> SetBankProgram;
std::function<void(const TQ_Program&)> SendEditProgram;
std::function<std::shared_ptr<TQ_Program>()> EditProgram;
std::function<void()> RequestWriteDump;
std::function<void(const std::string&)> ShowMessage;
std::function<std::string(int64_t)> LibraryCategoryName;
std::function<void(const Bytes&, int64_t)> LibraryAddItem;
std::function<std::optional<int64_t>(const std::vector<std::pair<std::string, int64_t>>&)> PopupTagMenu;
std::function<std::optional<std::string>(const std::vector<int>&)> DragKids;
std::function<std::optional<std::string>(const std::vector<int>&)> DragTopKids;
std::function<void(const std::string&)> DropOnTopKids;
std::function<std::vector<std::string>()> DragNames;

ParamLimits LimitsOf(int64_t byte) { return Limits ? Limits(byte) : ParamLimits{}; }
}
