#include "Programs.h"
#include "Art.h"

#include "midi/NrpnMap.h"
#include "model/ParameterTable.h"
#include "models/DesktopParamTable.h"
#include "model/SysexPacking.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// Parameter indexes (the byte offsets in a program).
enum P : int {
    Osc1Freq = 0, Osc1Fine, Osc1Shape, Osc1Glide, Osc1Kbd, Sub1,
    Osc2Freq, Osc2Fine, Osc2Shape, Osc2Glide, Osc2Kbd, Sub2,
    Sync = 12, GlideMode, Slop, BendRange, Mix, Noise, FbAmt, FbGain,
    Cutoff = 20, Reso, FKey, FAudioMod, FourPole, FEnvAmt, FVel, FDel, FAtt, FDec, FSus, FRel,
    VcaLevel = 32, VcaAmt, VcaVel, ADel, AAtt, ADec, ASus, ARel, PanSpread, Volume,
    Lfo1 = 42, // frequency, shape, amount, destination, sync: 5 bytes per LFO
    Env3Dest = 62, Env3Amt, Env3Vel, Env3Del, Env3Att, Env3Dec, Env3Sus, Env3Rel, Env3Repeat,
    Mod1Src = 71, // source, amount, destination: 3 bytes per slot
    ModWheelAmt = 83, ModWheelDest, PressAmt, PressDest, BreathAmt, BreathDest, VelAmt, VelDest, FootAmt, FootDest,
    UniMode = 93, UniAssign, UniOn, PushNote, PushVel, PushMode,
    Tempo = 101, ClockDiv, ArpMode, ArpOn, SeqTrigger, SeqOn, Seq1Dest,
    Steps = 120
};

// Destinations and sources by their list values.
enum Dest : int {
    DOff = 0, DOsc1 = 1, DOsc2 = 2, DOscAll = 3, DMix = 4, DNoise = 5, DPw1 = 6, DPw2 = 7, DPwAll = 8,
    DCutoff = 9, DReso = 10, DAudioMod = 11, DVca = 12, DPan = 13, DLfo1Freq = 14, DLfo1Amt = 19,
    DEnvAllAmt = 27, DFbAmt = 44
};
enum Src : int { SOff = 0, SSeq1 = 1, SSeq2, SSeq3, SSeq4, SLfo1, SLfo2, SLfo3, SLfo4, SFiltEnv, SAmpEnv, SEnv3,
                 SBend, SModWheel, SPressure, SBreath, SFoot, SExpr, SVelocity, SNote, SNoise };

enum Shape : int { Off = 0, Saw = 1, Tri = 2, SawTri = 3 };
int pulse(int width) { return 4 + std::clamp(width, 0, 99); } // "PW nn"

// Category numbers of the library.
enum Cat : int {
    Keys = 1, Organs, Strings, SoftLead, BrightLead, ResLead, SyncCat, SoftBass, BrightBass, ResBass, SubBass,
    Brass, Instruments, Evolution, Motion, SynthCat, Vox, Bells, Harmonics, Sequence, Percussion, NoiseCat, SoundFx,
    Pads, Arpeggiator
};

class Voice {
public:
    Voice() : d(256, 0) {}

    Voice& set(int index, int value)
    {
        const Programs::ByteRange r = Programs::rangeOf(index);
        d[index] = uint8_t(std::clamp(value, r.min, r.max));
        return *this;
    }
    int get(int index) const { return d[index]; }
    // bipolar amount: -127..127 stored as 0..254
    Voice& amount(int index, int signedValue) { return set(index, 127 + signedValue); }

    Voice& osc(int n, int freq, int shape, int fine = 50)
    {
        const int base = n == 1 ? Osc1Freq : Osc2Freq;
        return set(base, freq).set(base + 1, fine).set(base + 2, shape).set(base + 4, 1);
    }
    Voice& filter(int cutoff, int reso, int envAmt, int key = 64)
    {
        return set(Cutoff, cutoff).set(Reso, reso).amount(FEnvAmt, envAmt).set(FKey, key);
    }
    Voice& fenv(int a, int dcy, int s, int r) { return set(FAtt, a).set(FDec, dcy).set(FSus, s).set(FRel, r); }
    Voice& aenv(int a, int dcy, int s, int r) { return set(AAtt, a).set(ADec, dcy).set(ASus, s).set(ARel, r); }
    Voice& lfo(int n, int freq, int shape, int amt, int dest, bool sync = false)
    {
        const int base = Lfo1 + 5 * (n - 1);
        return set(base, freq).set(base + 1, shape).set(base + 2, amt).set(base + 3, dest).set(base + 4, sync);
    }
    Voice& mod(int slot, int src, int amt, int dest)
    {
        const int base = Mod1Src + 3 * (slot - 1);
        return set(base, src).amount(base + 1, amt).set(base + 2, dest);
    }
    Voice& env3(int dest, int amt, int a, int dcy, int s, int r, bool repeat = false)
    {
        return set(Env3Dest, dest).amount(Env3Amt, amt).set(Env3Att, a).set(Env3Dec, dcy).set(Env3Sus, s)
            .set(Env3Rel, r).set(Env3Repeat, repeat);
    }
    // Track t (1..4): destination and 16 step values.
    Voice& track(int t, int dest, const std::array<int, 16>& steps)
    {
        set(Seq1Dest + t - 1, dest);
        for (int s = 0; s < 16; ++s)
            set(Steps + 16 * (t - 1) + s, steps[s]);
        return *this;
    }
    Voice& name(const std::string& n)
    {
        std::string padded = n + std::string(16, ' ');
        for (int i = 0; i < 16; ++i)
            set(Programs::NameByte + i, static_cast<unsigned char>(padded[i]));
        return *this;
    }
    Voice& category(int c)
    {
        d[Programs::CategoryByte] = uint8_t(std::clamp(c, 0, 31));
        return *this;
    }
    const Bytes& bytes() const { return d; }

private:
    Bytes d;
};

// The plain voice every design starts from.
Voice baseVoice()
{
    Voice v;
    v.osc(1, 24, Saw).osc(2, 24, Saw).set(Sub1, 0).set(Sub2, 0);
    v.set(Sync, 0).set(GlideMode, 0).set(Slop, 1).set(BendRange, 2).set(Mix, 64).set(Noise, 0);
    v.set(FbAmt, 0).set(FbGain, 0);
    v.filter(164, 0, 0, 0).set(FourPole, 1).set(FVel, 0).set(FDel, 0).fenv(0, 0, 0, 0);
    v.set(VcaLevel, 0).set(VcaAmt, 127).set(VcaVel, 20).set(ADel, 0).aenv(0, 0, 127, 12);
    v.set(PanSpread, 0).set(Volume, 110);
    for (int n = 1; n <= 4; ++n)
        v.lfo(n, 80, 0, 0, DOff);
    // mod wheel brings in vibrato through LFO 1
    v.lfo(1, 82, 0, 0, DOscAll);
    v.env3(DOff, 0, 0, 0, 0, 0);
    for (int s = 1; s <= 4; ++s)
        v.mod(s, SOff, 0, DOff);
    v.amount(ModWheelAmt, 40).set(ModWheelDest, DLfo1Amt);
    v.amount(PressAmt, 0).set(PressDest, DOff);
    v.amount(BreathAmt, 0).set(BreathDest, DOff);
    v.amount(VelAmt, 0).set(VelDest, DOff);
    v.amount(FootAmt, 0).set(FootDest, DOff);
    v.set(UniMode, 0).set(UniAssign, 4).set(UniOn, 0);
    v.set(PushNote, 60).set(PushVel, 100).set(PushMode, 0);
    v.set(Tempo, 120).set(ClockDiv, 6).set(ArpMode, 0).set(ArpOn, 0).set(SeqTrigger, 0).set(SeqOn, 0);
    for (int t = 1; t <= 4; ++t)
        v.track(t, DOff, {});
    v.category(0);
    return v;
}

using Rng = Art::Rng;

int jitter(Rng& r, int value, int spread) { return value + r.below(2 * spread + 1) - spread; }

// Step patterns in quarter tones (two per semitone) above the played note.
std::array<int, 16> melodic(Rng& r, std::initializer_list<int> scale, int octaves)
{
    std::vector<int> notes(scale);
    std::array<int, 16> out{};
    for (int s = 0; s < 16; ++s) {
        const int oct = r.below(octaves);
        out[s] = 2 * (notes[r.below(int(notes.size()))] + 12 * oct);
    }
    out[0] = 0; // every phrase starts on the played note
    return out;
}

std::array<int, 16> rhythm(Rng& r, int low, int high)
{
    std::array<int, 16> out{};
    for (int s = 0; s < 16; ++s)
        out[s] = (s % 4 == 0) ? high : (r.below(3) == 0 ? high * 2 / 3 : low + r.below(std::max(1, high / 4)));
    return out;
}

std::array<int, 16> ramp(int from, int to)
{
    std::array<int, 16> out{};
    for (int s = 0; s < 16; ++s)
        out[s] = from + (to - from) * s / 15;
    return out;
}

// ---- designs ---------------------------------------------------------------

// Each design shapes the base voice for one kind of sound; r varies it so that
// no two programs are the same.
using Design = Voice (*)(Rng& r);

Voice softBass(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 12, r.below(2) ? Saw : SawTri).osc(2, 12, Tri, jitter(r, 52, 2)).set(Sub1, 60 + r.below(50));
    v.filter(jitter(r, 50, 12), r.below(30), 40 + r.below(40), 40).fenv(0, jitter(r, 50, 15), 30, 20);
    v.aenv(0, 60, 110, jitter(r, 14, 6)).set(GlideMode, 0).set(UniAssign, 4);
    return v.category(SoftBass);
}

Voice brightBass(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 12, Saw).osc(2, 12 + (r.below(2) ? 0 : 12), r.below(2) ? Saw : pulse(30 + r.below(40)), jitter(r, 54, 3));
    v.filter(jitter(r, 70, 12), 20 + r.below(35), 70 + r.below(50), 50).fenv(0, jitter(r, 40, 12), 40, 15);
    v.aenv(0, 50, 118, 10).set(FourPole, r.below(2));
    return v.category(BrightBass);
}

Voice resBass(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 12, r.below(2) ? Saw : pulse(50)).osc(2, 12, Off).set(Sub1, 40 + r.below(40));
    v.filter(jitter(r, 40, 12), 90 + r.below(30), 80 + r.below(45), 64).fenv(0, jitter(r, 35, 15), r.below(30), 12);
    v.aenv(0, 45, 120, 8).set(Osc1Glide, r.below(3) ? 0 : 20 + r.below(20));
    return v.category(ResBass);
}

Voice subBass(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 12, Tri).osc(2, 0, r.below(2) ? Tri : Off).set(Sub1, 127).set(Mix, 40);
    v.filter(jitter(r, 40, 8), r.below(15), 20, 20).fenv(0, 60, 60, 20);
    v.aenv(r.below(4), 70, 120, jitter(r, 16, 6)).set(Slop, 0);
    return v.category(SubBass);
}

Voice softLead(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, Tri).osc(2, 36, SawTri, jitter(r, 53, 3)).set(Mix, 50 + r.below(40));
    v.filter(jitter(r, 95, 12), r.below(40), 30, 80).fenv(jitter(r, 10, 8), 60, 70, 30);
    v.aenv(jitter(r, 6, 5), 60, 110, jitter(r, 30, 10)).set(Osc1Glide, 10 + r.below(20)).set(Osc2Glide, 10 + r.below(20));
    v.amount(ModWheelAmt, 50);
    return v.category(SoftLead);
}

Voice brightLead(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, Saw).osc(2, 36 + (r.below(2) ? 7 : 12), Saw, jitter(r, 52, 2));
    v.filter(jitter(r, 110, 15), 20 + r.below(40), 50 + r.below(40), 90).fenv(0, 50, 80, 25);
    v.aenv(0, 50, 120, jitter(r, 25, 8)).set(FbAmt, r.below(40)).set(FbGain, r.below(40));
    return v.category(BrightLead);
}

Voice resLead(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, pulse(20 + r.below(60))).osc(2, 36, Saw, jitter(r, 51, 2));
    v.filter(jitter(r, 75, 12), 95 + r.below(30), 60 + r.below(50), 100).fenv(jitter(r, 5, 5), 55, 40, 30);
    v.aenv(0, 40, 120, 25).lfo(2, 60 + r.below(30), 0, 15 + r.below(25), DCutoff);
    return v.category(ResLead);
}

Voice syncLead(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36 + 12 + r.below(12), Saw).osc(2, 36, Saw).set(Sync, 1).set(Mix, 20);
    v.env3(DOsc1, 40 + r.below(60), 0, 50 + r.below(40), 0, 30);
    v.filter(jitter(r, 115, 12), 20 + r.below(30), 40, 90).fenv(0, 60, 80, 20);
    v.aenv(0, 50, 120, 22);
    return v.category(SyncCat);
}

Voice keys(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, pulse(40 + r.below(40))).osc(2, 36, Tri, jitter(r, 51, 2));
    v.filter(jitter(r, 85, 12), 10 + r.below(25), 50 + r.below(40), 100).fenv(0, jitter(r, 60, 15), 20, 40);
    v.aenv(0, jitter(r, 75, 15), 40 + r.below(40), jitter(r, 40, 12)).set(FVel, 40).set(VcaVel, 60);
    return v.category(Keys);
}

Voice organ(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, pulse(46 + r.below(8))).osc(2, 36 + (r.below(2) ? 7 : 0), pulse(50), 50).set(Sub1, 40 + r.below(60));
    v.filter(jitter(r, 120, 10), r.below(15), 0, 127).aenv(0, 0, 127, jitter(r, 8, 4)).set(Slop, 0);
    v.lfo(1, 100, 0, 0, DOscAll).amount(ModWheelAmt, 25);
    return v.category(Organs);
}

Voice strings(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw, jitter(r, 47, 2)).osc(2, 24, Saw, jitter(r, 53, 2)).set(Slop, 3);
    v.filter(jitter(r, 95, 12), 10 + r.below(20), 20, 80).fenv(jitter(r, 50, 20), 70, 90, 60);
    v.aenv(jitter(r, 45, 20), 80, 120, jitter(r, 60, 15)).lfo(3, 40 + r.below(30), 0, 6 + r.below(10), DPwAll);
    return v.category(Strings);
}

Voice brass(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw).osc(2, 24, Saw, jitter(r, 52, 2));
    v.filter(jitter(r, 70, 10), 10 + r.below(25), 70 + r.below(40), 80).fenv(jitter(r, 18, 8), 55, 70, 30);
    v.aenv(jitter(r, 10, 5), 60, 115, 30).set(FVel, 50).mod(1, SVelocity, 30, DCutoff);
    return v.category(Brass);
}

Voice instrument(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, pulse(10 + r.below(30))).osc(2, 48, Tri, jitter(r, 50, 1)).set(Mix, 80);
    v.filter(jitter(r, 90, 15), 30 + r.below(30), 60, 90).fenv(0, jitter(r, 40, 15), 10, 30);
    v.aenv(0, jitter(r, 55, 15), r.below(60), jitter(r, 35, 10)).set(VcaVel, 70);
    return v.category(Instruments);
}

Voice evolution(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw, 48).osc(2, 31 + r.below(6), SawTri, 53).set(Slop, 4);
    v.filter(jitter(r, 60, 15), 40 + r.below(40), 60, 64).fenv(90 + r.below(30), 110, 60, 90);
    v.aenv(70 + r.below(40), 100, 110, 90 + r.below(30));
    v.lfo(2, 8 + r.below(20), r.below(2) ? 0 : 4, 20 + r.below(30), DCutoff).lfo(3, 5 + r.below(10), 0, 30, DPan);
    v.lfo(4, 12 + r.below(10), 1, 20 + r.below(20), DMix);
    return v.category(Evolution);
}

Voice motion(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw).osc(2, 24, pulse(30 + r.below(40)), 52);
    v.filter(jitter(r, 55, 12), 60 + r.below(40), 40, 64).fenv(0, 40, 40, 40).aenv(5, 80, 120, 50);
    v.track(1, DCutoff, rhythm(r, 10, 90 + r.below(30))).set(SeqOn, 1).set(ClockDiv, 6);
    v.track(2, DPan, ramp(20, 100)).lfo(1, 151 + r.below(8), 3, 30, DReso, true);
    v.set(Tempo, 90 + r.below(40));
    return v.category(Motion);
}

Voice synthCat(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, r.below(4)).osc(2, 24 + r.below(13), r.below(2) ? Saw : pulse(r.below(90)), jitter(r, 50, 4));
    v.filter(jitter(r, 80, 25), r.below(90), r.below(120) - 30, 64).fenv(r.below(40), 30 + r.below(80), r.below(127), 40);
    v.aenv(r.below(30), 60, 100 + r.below(27), 20 + r.below(40));
    return v.category(SynthCat);
}

Voice vox(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, pulse(8 + r.below(20))).osc(2, 36, Saw, 52).set(Noise, 10 + r.below(15));
    v.filter(jitter(r, 80, 10), 95 + r.below(25), 20, 90).set(FourPole, 0).fenv(30, 80, 80, 50);
    v.aenv(jitter(r, 30, 10), 70, 115, 50).lfo(2, 6 + r.below(8), 0, 25 + r.below(20), DCutoff);
    return v.category(Vox);
}

Voice bells(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 48, Tri).osc(2, 48 + 7 + r.below(18), Tri, jitter(r, 50, 6)).set(Sync, 0);
    v.set(FbAmt, 30 + r.below(40)).mod(1, SLfo1, 0, DOff).mod(2, SAmpEnv, 40 + r.below(40), DOsc2);
    v.filter(jitter(r, 120, 10), 10, 10, 127).aenv(0, 90 + r.below(20), 0, 90 + r.below(25)).set(VcaVel, 70);
    return v.category(Bells);
}

Voice harmonics(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw).osc(2, 24 + 12 * (1 + r.below(2)) + (r.below(2) ? 7 : 0), pulse(5 + r.below(20))).set(Mix, 90);
    v.filter(jitter(r, 100, 15), 110 + r.below(17), 30, 100).fenv(20, 90, 60, 60);
    v.aenv(10, 80, 110, 60).lfo(1, 20 + r.below(20), 0, 20, DPw2);
    return v.category(Harmonics);
}

Voice sequence(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw).osc(2, 36, pulse(40), 51);
    v.filter(jitter(r, 65, 12), 50 + r.below(40), 60 + r.below(40), 64).fenv(0, 30 + r.below(20), 10, 20);
    v.aenv(0, 40, 90, 15).set(SeqOn, 1).set(SeqTrigger, r.below(2) ? 0 : 4).set(Tempo, 100 + r.below(40));
    static const std::initializer_list<int> minor{0, 3, 5, 7, 10}, major{0, 4, 7, 9, 11}, dorian{0, 2, 3, 7, 9};
    const int pick = r.below(3);
    v.track(1, DOscAll, melodic(r, pick == 0 ? minor : pick == 1 ? major : dorian, 2));
    v.track(2, DCutoff, rhythm(r, 0, 60 + r.below(40)));
    v.track(3, DVca, rhythm(r, 40, 100));
    v.set(ClockDiv, r.below(2) ? 6 : 2);
    return v.category(Sequence);
}

Voice percussion(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 12 + r.below(24), Tri).osc(2, 12, Off).set(Noise, 40 + r.below(80)).set(Mix, 20);
    v.env3(DOsc1, 60 + r.below(60), 0, 20 + r.below(15), 0, 10);
    v.filter(jitter(r, 90, 25), 20 + r.below(50), 50, 64).fenv(0, 20 + r.below(15), 0, 10);
    v.aenv(0, 25 + r.below(20), 0, 15 + r.below(10)).set(VcaVel, 90).set(Slop, 0);
    return v.category(Percussion);
}

Voice noise(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Off).osc(2, 24, Off).set(Noise, 127).set(Mix, 64);
    v.filter(jitter(r, 70, 25), 60 + r.below(60), 40, 0).fenv(40 + r.below(50), 100, 60, 80);
    v.aenv(30 + r.below(50), 90, 110, 70 + r.below(40)).lfo(1, 10 + r.below(30), 4, 30, DCutoff);
    return v.category(NoiseCat);
}

Voice soundFx(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36 + r.below(40), r.below(4)).osc(2, 24 + r.below(60), r.below(2) ? Saw : Tri, r.below(101));
    v.env3(DOscAll, r.below(254) - 127, 0, 60 + r.below(60), 0, 60, r.below(2));
    v.lfo(1, 120 + r.below(30), r.below(5), 40 + r.below(60), DOscAll).set(FbAmt, r.below(100));
    v.filter(jitter(r, 90, 30), r.below(120), r.below(200) - 100, 64).aenv(r.below(40), 100, 90, 80);
    return v.category(SoundFx);
}

Voice pad(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 24, Saw, jitter(r, 46, 2)).osc(2, 24 + (r.below(3) == 0 ? 7 : 12), r.below(2) ? Saw : pulse(30), 54);
    v.set(Slop, 4).filter(jitter(r, 70, 15), 20 + r.below(30), 40, 64).fenv(80 + r.below(30), 110, 70, 90);
    v.aenv(70 + r.below(40), 110, 120, 90 + r.below(30));
    v.lfo(2, 20 + r.below(20), 0, 10 + r.below(15), DCutoff).lfo(3, 30, 0, 10, DPwAll);
    return v.category(Pads);
}

Voice arpeggio(Rng& r)
{
    Voice v = baseVoice();
    v.osc(1, 36, pulse(30 + r.below(40))).osc(2, 36, Saw, 51);
    v.filter(jitter(r, 75, 12), 30 + r.below(40), 60, 80).fenv(0, 35, 20, 20).aenv(0, 40, 80, 20);
    v.set(ArpOn, 1).set(ArpMode, r.below(15)).set(ClockDiv, 2 + r.below(8)).set(Tempo, 100 + r.below(50));
    return v.category(Arpeggiator);
}

// ---- names -----------------------------------------------------------------

struct Kind {
    Design design;
    std::initializer_list<const char*> first;
    std::initializer_list<const char*> second;
};

const Kind Kinds[] = {
    {softBass, {"Warm", "Round", "Velvet", "Felt", "Mellow", "Dusk"}, {"Bass", "Low", "Bottom", "Thump"}},
    {brightBass, {"Punch", "Edge", "Snap", "Grit", "Crisp", "Steel"}, {"Bass", "Pluck", "Drive", "Low"}},
    {resBass, {"Acid", "Squelch", "Rubber", "Wet", "Quack", "Liquid"}, {"Bass", "Line", "Reso", "Low"}},
    {subBass, {"Sub", "Deep", "Floor", "Under", "Dark", "Heavy"}, {"Bass", "Drone", "Weight", "Low"}},
    {softLead, {"Flute", "Whistle", "Silk", "Breeze", "Glass", "Soft"}, {"Lead", "Solo", "Line", "Song"}},
    {brightLead, {"Scream", "Laser", "Blade", "Shine", "Burn", "Bright"}, {"Lead", "Solo", "Cut", "Line"}},
    {resLead, {"Wah", "Talk", "Howl", "Peak", "Reso", "Whine"}, {"Lead", "Solo", "Line", "Voice"}},
    {syncLead, {"Sync", "Tear", "Rip", "Sweep", "Hard", "Saw"}, {"Lead", "Sync", "Solo", "Rise"}},
    {keys, {"Clav", "Electric", "Tine", "Pluck", "Ep", "Wurl"}, {"Keys", "Piano", "Stab", "Comp"}},
    {organ, {"Drawbar", "Church", "Combo", "Reed", "Gospel", "Tone"}, {"Organ", "Pipe", "Wheel", "Keys"}},
    {strings, {"Ensemble", "Analog", "Cello", "Viola", "Section", "Chamber"}, {"Strings", "Bow", "Swell", "Tutti"}},
    {brass, {"Poly", "Fanfare", "Horn", "Stab", "Section", "Blast"}, {"Brass", "Horns", "Swell", "Hit"}},
    {instrument, {"Oboe", "Reed", "Pizz", "Harp", "Koto", "Marimba"}, {"Tone", "Voice", "Pluck", "Solo"}},
    {evolution, {"Drift", "Tide", "Orbit", "Morph", "Bloom", "Aurora"}, {"Scape", "Field", "Wave", "Flow"}},
    {motion, {"Pulse", "Gate", "Pump", "Stutter", "Rotor", "Chop"}, {"Motion", "Drive", "Pattern", "Loop"}},
    {synthCat, {"Classic", "Poly", "Analog", "Vintage", "Modern", "Hybrid"}, {"Synth", "Patch", "Tone", "Voice"}},
    {vox, {"Choir", "Vowel", "Formant", "Ahh", "Ooh", "Human"}, {"Vox", "Voice", "Choir", "Pad"}},
    {bells, {"Chime", "Glock", "Tubular", "Crystal", "Temple", "Toy"}, {"Bell", "Bells", "Chime", "Ring"}},
    {harmonics, {"Overtone", "Partial", "Spectral", "Fifth", "Octave", "Glass"}, {"Harm", "Tone", "Series", "Ring"}},
    {sequence, {"Night", "Tempo", "Runner", "Berlin", "Loop", "Step"}, {"Seq", "Run", "Line", "Phrase"}},
    {percussion, {"Kick", "Tom", "Snare", "Clap", "Rim", "Conga"}, {"Perc", "Hit", "Drum", "Shot"}},
    {noise, {"Wind", "Surf", "Steam", "Hiss", "Rain", "Storm"}, {"Noise", "Wash", "Blow", "Air"}},
    {soundFx, {"Zap", "Siren", "Alien", "Robot", "Laser", "Warp"}, {"FX", "Sweep", "Drop", "Beam"}},
    {pad, {"Warm", "Velvet", "Cloud", "Haze", "Dream", "Halo"}, {"Pad", "Swell", "Sky", "Layer"}},
    {arpeggio, {"Arp", "Cascade", "Ripple", "Spiral", "Climb", "Bounce"}, {"Arp", "Run", "Steps", "Trip"}},
};

const char* pick(std::initializer_list<const char*> list, int i) { return list.begin()[i % int(list.size())]; }

}

namespace Programs {

ByteRange rangeOf(int byteIndex)
{
    if (byteIndex == CategoryByte)
        return {0, 31};
    const ParameterTable::ParamRow* row = ParameterTable::X4Row(byteIndex);
    if (!row || row->Kind == ParameterTable::RowKind::None)
        return {0, 0};
    return {row->Min, row->Max};
}

ByteRange rangeOf(int byteIndex, int modelByte)
{
    if (byteIndex == CategoryByte)
        return {0, 31};
    if (byteIndex < 0 || byteIndex >= ParameterTable::ParamCount)
        return {0, 0};
    const ParameterTable::ParamRow* row = &ParameterTable::ParamTable(modelByte)[size_t(byteIndex)];
    if (modelByte == 0x25 && byteIndex < DesktopParamTable::RowCount)
        row = &DesktopParamTable::Rows()[size_t(byteIndex)];
    if (row->Kind == ParameterTable::RowKind::None)
        return {0, 0};
    return {row->Min, row->Max};
}

Bytes toModel(const Bytes& x4Program, int modelByte)
{
    // Where each NRPN number lives in the model's program.
    const NrpnMap::Map& target = modelByte == 0x25 ? NrpnMap::DK : NrpnMap::KB;

    Bytes out(256, 0);
    auto put = [&](int index, int value) {
        const ByteRange r = rangeOf(index, modelByte);
        out[size_t(index)] = uint8_t(std::clamp(value, r.min, r.max));
    };
    for (int i = 0; i <= 110; ++i) {
        const ParameterTable::ParamRow* row = ParameterTable::X4Row(i);
        if (!row || row->Kind != ParameterTable::RowKind::Full || !NrpnMap::Pairs(row->NRPN, 0x29))
            continue;
        if (NrpnMap::Pairs(row->NRPN, modelByte))
            put(int(target[size_t(row->NRPN)]), x4Program[size_t(i)]);
    }
    for (int i = 120; i < 200; ++i)
        put(i, x4Program[size_t(i)]);
    out[CategoryByte] = x4Program[CategoryByte];
    return out;
}

QByteArray initialProgramFile(int modelByte)
{
    const Bytes program = modelByte == 0x29 ? initProgram() : toModel(initProgram(), modelByte);
    const Bytes packed = SysexPacking::PackData(program);
    QByteArray file("\xF0\x01", 2);
    file.append(char(modelByte));
    file.append("\x03\x00", 2);
    file.append(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size()));
    file.append('\xF7');
    return file;
}

QByteArray threeBankFile(int modelByte)
{
    const std::vector<Bytes> programs = factoryPrograms();
    QByteArray file("Virir  Data >");
    for (int p = 0; p < 384; ++p) {
        const Bytes own = toModel(programs[size_t(p)], modelByte);
        file.append(reinterpret_cast<const char*>(own.data()), 256);
    }
    file.append("< Virir  Data");
    return file;
}

Bytes initProgram()
{
    return baseVoice().name("Init Program").bytes();
}

QByteArray initialProgramFile() { return initialProgramFile(0x29); }

std::vector<Bytes> factoryPrograms()
{
    // Bank plan: A basses and leads, B keys, strings, brass and pads,
    // C sequences, arpeggios and motion, D textures, effects and percussion.
    struct Block {
        int kind; // index into Kinds
        int count;
    };
    const std::vector<std::vector<Block>> banks = {
        {{0, 16}, {1, 16}, {2, 16}, {3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}},
        {{8, 18}, {9, 14}, {10, 18}, {11, 16}, {12, 12}, {23, 26}, {15, 12}, {16, 12}},
        {{19, 40}, {24, 36}, {14, 28}, {13, 12}, {18, 12}},
        {{13, 20}, {23, 14}, {17, 16}, {18, 10}, {20, 20}, {21, 16}, {22, 20}, {15, 12}},
    };
    std::vector<Bytes> out;
    std::set<std::string> names;
    for (size_t b = 0; b < banks.size(); ++b) {
        int slot = 0;
        for (const Block& block : banks[b]) {
            const Kind& kind = Kinds[block.kind];
            for (int i = 0; i < block.count; ++i, ++slot) {
                Rng r(0xC0FFEEu + uint32_t(b) * 1000 + uint32_t(slot) * 7 + 1);
                Voice v = kind.design(r);
                // a distinct name: word pairs first, then numbered
                const int nf = int(kind.first.size()), ns = int(kind.second.size());
                std::string name;
                for (int attempt = 0;; ++attempt) {
                    const int k = (i + attempt) % (nf * ns);
                    name = std::string(pick(kind.first, k % nf)) + " " + pick(kind.second, (k / nf + b) % ns);
                    if (attempt >= nf * ns)
                        name += " " + std::to_string(attempt / (nf * ns) + 1);
                    if (name.size() <= 16 && !names.count(name))
                        break;
                }
                names.insert(name);
                out.push_back(v.name(name).bytes());
            }
        }
        while (slot < 128) { // keeps every bank full should a plan fall short
            Rng r(0xBADA55u + uint32_t(b) * 131 + uint32_t(slot));
            out.push_back(synthCat(r).name("Patch " + std::string(1, char('A' + b)) + std::to_string(slot + 1)).bytes());
            ++slot;
        }
    }
    return out;
}

QByteArray factoryBanksFile()
{
    const std::vector<Bytes> programs = factoryPrograms();
    QByteArray file("Virir  Data >");
    for (int p = 0; p < 384; ++p)
        file.append(reinterpret_cast<const char*>(programs[p].data()), 256);
    file.append("< Virir  Data");
    file.append("Rereza4Data >");
    for (int p = 384; p < 512; ++p)
        file.append(reinterpret_cast<const char*>(programs[p].data()), 256);
    file.append("< Rereza4Data");
    return file;
}

}
