#!/usr/bin/env bash
# The census finds each kind of process-wide variable, however it is written, and leaves
# constants, references and capture-less lambdas out.
set -euo pipefail
census=$1/tools/hook-census.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/base"
cat > "$dir/base/Kinds.cpp" <<'EOF'
int plainGlobal = 0;
static int fileStatic = 1;
namespace {
int anonGlobal = 2;
std::function<void()> anonSlot;
}
thread_local int tlGlobal = 3;
inline int inlineVar = 4;
Q_GLOBAL_STATIC(QString, globalStatic)
Q_GLOBAL_STATIC_WITH_ARGS(QString, globalStatic2, ("x"))
static QPointer<QObject> ptrStatic;
struct S
{
    static int member;
    static inline int inlMember = 0;
    static thread_local int tlMember;
    static std::function<void()> memberSlot;
};
int S::member = 0;
void F()
{
    static int fnStatic = 0;
    thread_local int fnTl = 0;
    static thread_local int fnStaticTl = 0;
    auto l = [] { static int inLambda = 0; return inLambda++; };
    struct Local { static int Get() { static int inLocalClass = 0; return inLocalClass++; } };
    static QPointer<QObject> win;
    static const int notCounted = 1;
    int notStatic = 0;
}
auto lam = [] { static int lambdaAtFile = 0; return ++lambdaAtFile; };
int G() { static int a = 0, b = 0; return a + b; }
class C { public: void M() const { static int inMethod = 0; } };
template <typename T> T Tm() { static T tmpl{}; return tmpl; }
const int k = 1;
constexpr int k2 = 2;
const char* settable = "x";
int& ref = plainGlobal;
EOF
out=$(bash "$census" -v "$dir")
fail=0
expect() {
    if ! grep -qE "^$1 +$2\$" <<<"$out"; then echo "expected '$1 $2'"; fail=1; fi
}
expect "std::function slots" 2
expect "mutable globals" 23
for name in plainGlobal fileStatic anonGlobal tlGlobal inlineVar globalStatic globalStatic2 \
        ptrStatic S::member S::inlMember S::tlMember S::memberSlot F::fnStatic F::fnTl \
        F::fnStaticTl F::inLambda F::Local::Get::inLocalClass F::win lambdaAtFile G::a G::b \
        C::M::inMethod Tm::tmpl settable anonSlot; do
    grep -qE "^ +$name " <<<"$out" || { echo "missed $name"; fail=1; }
done
for name in notCounted notStatic lam k k2 ref; do
    if grep -qE "(^|::| )$name " <<<"$out"; then echo "counted $name"; fail=1; fi
done
[ $fail = 0 ] || { echo "$out"; exit 1; }
