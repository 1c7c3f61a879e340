/*
 * Builds four banks of 128 synthesizer programs, each a 256-byte image, and writes them out as
 * bank files or as single-program SysEx dumps. A design function takes the plain voice from
 * BaseVoice and overwrites parts of it with values drawn from a seeded Rng; FactoryPrograms then
 * adds a name and collects the bytes. Voice::Set clamps to the x4's parameter table, so programs
 * start out in the x4's layout. ToModel moves such an image to another model's layout by NRPN
 * number and clamps it again to that model's ranges. The bank plan refers to rows of Kinds by
 * position, so reordering that table changes what the banks hold.
 */
#include "Programs.h"
#include "Art.h"

#include "model/ParameterTable.h"
#include "models/RerezA4Model.h"
#include "model/SysexPacking.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// Parameter indexes (the byte offsets in a program).
enum P : int {
    // The Voice setters work with offsets from a group's first index, so the order inside a group
    // matters. Osc() writes base + 4 for the keyboard switch: 0 + 4 is Osc1Kbd and 6 + 4 is
    // Osc2Kbd. Both oscillators must keep the same field order.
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
    // Sixteen bytes per track, one track after the other: track 1 fills 120..135 and track 4 fills
    // 168..183.
    Steps = 120
};

// Destinations and sources by their list values.
enum Dest : int {
    // These numbers go into the program bytes unchanged. The list has gaps, as between 14 and 19,
    // so a new entry needs its explicit value.
    DOff = 0, DOsc1 = 1, DOsc2 = 2, DOscAll = 3, DMix = 4, DNoise = 5, DPw1 = 6, DPw2 = 7, DPwAll = 8,
    DCutoff = 9, DReso = 10, DAudioMod = 11, DVca = 12, DPan = 13, DLfo1Freq = 14, DLfo1Amt = 19,
    DEnvAllAmt = 27, DFbAmt = 44
};
// Counted up from SSeq1 = 1, which makes SLfo1 5 and SVelocity 18. An entry inserted in the middle
// would shift the later ones and silently reroute the designs that use them.
enum Src : int { SOff = 0, SSeq1 = 1, SSeq2, SSeq3, SSeq4, SLfo1, SLfo2, SLfo3, SLfo4, SFiltEnv, SAmpEnv, SEnv3,
                 SBend, SModWheel, SPressure, SBreath, SFoot, SExpr, SVelocity, SNote, SNoise };

enum Shape : int { Off = 0, Saw = 1, Tri = 2, SawTri = 3 };
// Widths follow the four plain shapes in the same byte, so Pulse(0) is 4, Pulse(50) is 54 and
// Pulse(99) is 103. The clamp keeps a negative width from turning into one of the plain shapes.
int Pulse(int width) { return 4 + std::clamp(width, 0, 99); } // "PW nn"

// Category numbers of the library.
enum Cat : int {
    // Keys is 1 and Arpeggiator is 25; BaseVoice writes 0, which none of these names uses. The
    // order differs from that of Kinds, where softBass is row 0 while SoftBass is 8 here. Several
    // design functions differ from their category only in the case of the first letter.
    Keys = 1, Organs, Strings, SoftLead, BrightLead, ResLead, SyncCat, SoftBass, BrightBass, ResBass, SubBass,
    Brass, Instruments, Evolution, Motion, SynthCat, Vox, Bells, Harmonics, Sequence, Percussion, NoiseCat, SoundFx,
    Pads, Arpeggiator
};

// A program image under construction. The setters return the object so that calls can be chained,
// and the last write to a byte wins, which is how a design overrides BaseVoice.
class Voice {
public:
    // Bytes that no setter touches stay 0. BaseVoice relies on this for the oscillator glides,
    // FAudioMod, Env3Vel and Env3Del.
    Voice() : d(256, 0) {}

    Voice& Set(int index, int value)
    {
        // An index without a usable table row has the range 0..0, so writing to it stores 0
        // whatever the value. Designs can therefore let random values overshoot, but a wrong index
        // loses its value without any error. The index itself must lie within the 256 bytes, as it
        // is not checked here.
        const Programs::ByteRange r = Programs::RangeOf(index);
        d[index] = uint8_t(std::clamp(value, r.min, r.max));
        return *this;
    }
    int get(int index) const { return d[index]; }
    // bipolar amount: -127..127 stored as 0..254
    Voice& Amount(int index, int signedValue) { return Set(index, 127 + signedValue); }

    Voice& Osc(int n, int freq, int shape, int fine = 50)
    {
        // Sets frequency, fine tune, shape and keyboard switch, and skips base + 3. Glide
        // therefore keeps its earlier value and needs a Set of its own, as in softLead.
        const int base = n == 1 ? Osc1Freq : Osc2Freq;
        return Set(base, freq).Set(base + 1, fine).Set(base + 2, shape).Set(base + 4, 1);
    }
    Voice& Filter(int cutoff, int reso, int envAmt, int key = 64)
    {
        // envAmt is signed and goes through Amount: 40 is stored as 167 and -30 as 97. Cutoff,
        // resonance and key amount are stored as given, within their ranges.
        return Set(Cutoff, cutoff).Set(Reso, reso).Amount(FEnvAmt, envAmt).Set(FKey, key);
    }
    // Attack, decay, sustain and release only; the delay byte just before the attack is left
    // alone. The same holds for Aenv.
    Voice& Fenv(int a, int dcy, int s, int r) { return Set(FAtt, a).Set(FDec, dcy).Set(FSus, s).Set(FRel, r); }
    Voice& Aenv(int a, int dcy, int s, int r) { return Set(AAtt, a).Set(ADec, dcy).Set(ASus, s).Set(ARel, r); }
    Voice& Lfo(int n, int freq, int shape, int amt, int dest, bool sync = false)
    {
        // n runs from 1 to 4. LFO 4 starts at 42 + 15 = 57 and ends at 61, right before Env3Dest;
        // a fifth would overwrite the third envelope.
        const int base = Lfo1 + 5 * (n - 1);
        return Set(base, freq).Set(base + 1, shape).Set(base + 2, amt).Set(base + 3, dest).Set(base + 4, sync);
    }
    Voice& Mod(int slot, int src, int amt, int dest)
    {
        // slot runs from 1 to 4, and slot 4 covers 80..82, right before ModWheelAmt. The amount is
        // bipolar here, unlike that of Lfo(), which is stored unshifted.
        const int base = Mod1Src + 3 * (slot - 1);
        return Set(base, src).Amount(base + 1, amt).Set(base + 2, dest);
    }
    Voice& Env3(int dest, int amt, int a, int dcy, int s, int r, bool repeat = false)
    {
        return Set(Env3Dest, dest).Amount(Env3Amt, amt).Set(Env3Att, a).Set(Env3Dec, dcy).Set(Env3Sus, s)
            .Set(Env3Rel, r).Set(Env3Repeat, repeat);
    }
    // Track t (1..4): destination and 16 step values.
    Voice& track(int t, int dest, const std::array<int, 16>& steps)
    {
        // t must be 1..4, since it places both the destination byte (107..110) and the block of
        // steps. Filling a track does not start the sequencer; the design has to set SeqOn as
        // well.
        Set(Seq1Dest + t - 1, dest);
        for (int s = 0; s < 16; ++s)
            Set(Steps + 16 * (t - 1) + s, steps[s]);
        return *this;
    }
    Voice& Name(const std::string& n)
    {
        // Sixteen added spaces guarantee that sixteen characters can be read even from an empty
        // name. Anything past the sixteenth character is dropped, which is why FactoryPrograms
        // checks the length before it accepts a name.
        std::string padded = n + std::string(16, ' ');
        for (int i = 0; i < 16; ++i)
            Set(Programs::NameByte + i, static_cast<unsigned char>(padded[i]));
        return *this;
    }
    Voice& Category(int c)
    {
        // Written directly with its own limit of 0..31, the same range that RangeOf reports for
        // this byte.
        d[Programs::CategoryByte] = uint8_t(std::clamp(c, 0, 31));
        return *this;
    }
    const Bytes& bytes() const { return d; }

private:
    Bytes d;
};

// The plain voice every design starts from.
Voice BaseVoice()
{
    // The calls below silence or neutralize what a design may not mention: a design that never
    // touches the sequencer, the arpeggiator or the modulation slots gets them switched off. A
    // changed value here reaches every program whose design does not override it.
    Voice v;
    v.Osc(1, 24, Saw).Osc(2, 24, Saw).Set(Sub1, 0).Set(Sub2, 0);
    v.Set(Sync, 0).Set(GlideMode, 0).Set(Slop, 1).Set(BendRange, 2).Set(Mix, 64).Set(Noise, 0);
    v.Set(FbAmt, 0).Set(FbGain, 0);
    v.Filter(164, 0, 0, 0).Set(FourPole, 1).Set(FVel, 0).Set(FDel, 0).Fenv(0, 0, 0, 0);
    v.Set(VcaLevel, 0).Set(VcaAmt, 127).Set(VcaVel, 20).Set(ADel, 0).Aenv(0, 0, 127, 12);
    v.Set(PanSpread, 0).Set(Volume, 110);
    for (int n = 1; n <= 4; ++n)
        v.Lfo(n, 80, 0, 0, DOff);
    // mod wheel brings in vibrato through LFO 1
    v.Lfo(1, 82, 0, 0, DOscAll);
    v.Env3(DOff, 0, 0, 0, 0, 0);
    for (int s = 1; s <= 4; ++s)
        v.Mod(s, SOff, 0, DOff);
    // The wheel drives the amount of LFO 1, not the pitch. A design that points LFO 1 elsewhere,
    // as motion does with DReso, also changes what the wheel does.
    v.Amount(ModWheelAmt, 40).Set(ModWheelDest, DLfo1Amt);
    v.Amount(PressAmt, 0).Set(PressDest, DOff);
    v.Amount(BreathAmt, 0).Set(BreathDest, DOff);
    v.Amount(VelAmt, 0).Set(VelDest, DOff);
    v.Amount(FootAmt, 0).Set(FootDest, DOff);
    v.Set(UniMode, 0).Set(UniAssign, 4).Set(UniOn, 0);
    v.Set(PushNote, 60).Set(PushVel, 100).Set(PushMode, 0);
    v.Set(Tempo, 120).Set(ClockDiv, 6).Set(ArpMode, 0).Set(ArpOn, 0).Set(SeqTrigger, 0).Set(SeqOn, 0);
    for (int t = 1; t <= 4; ++t)
        v.track(t, DOff, {});
    v.Category(0);
    return v;
}

using Rng = Art::Rng;

int Jitter(Rng& r, int value, int spread) { return value + r.Below(2 * spread + 1) - spread; }

// Step patterns in quarter tones (two per semitone) above the played note.
std::array<int, 16> Melodic(Rng& r, std::initializer_list<int> scale, int octaves)
{
    std::vector<int> notes(scale);
    std::array<int, 16> out{};
    for (int s = 0; s < 16; ++s) {
        const int oct = r.Below(octaves);
        // The scale is in semitones and doubled here. With the minor scale and two octaves, note 7
        // in the upper octave becomes 2 * (7 + 12) = 38, and the highest possible step is 2 * (10
        // + 12) = 44.
        out[s] = 2 * (notes[r.Below(int(notes.size()))] + 12 * oct);
    }
    // Overwrites a step that was already drawn, so the first step uses up random numbers like the
    // others.
    out[0] = 0; // every phrase starts on the played note
    return out;
}

// Accents every fourth step with high. The steps between get two thirds of high about one time in
// three, otherwise a value near low. Rhythm(r, 40, 100) gives 100 on steps 0, 4, 8 and 12, and 66
// or 40..64 elsewhere. The max() keeps Below from being asked for 0 when high is under 4.
std::array<int, 16> Rhythm(Rng& r, int low, int high)
{
    std::array<int, 16> out{};
    for (int s = 0; s < 16; ++s)
        out[s] = (s % 4 == 0) ? high : (r.Below(3) == 0 ? high * 2 / 3 : low + r.Below(std::max(1, high / 4)));
    return out;
}

// Dividing by 15 rather than 16 makes the last step land exactly on to. Ramp(20, 100) starts 20,
// 25 and ends 94, 100; multiplying before dividing keeps the integer rounding from flattening the
// slope.
std::array<int, 16> Ramp(int from, int to)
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
    // As in the other designs, the number of draws matters: adding or removing one shifts what all
    // later draws of the same program return.
    Voice v = BaseVoice();
    v.Osc(1, 12, r.Below(2) ? Saw : SawTri).Osc(2, 12, Tri, Jitter(r, 52, 2)).Set(Sub1, 60 + r.Below(50));
    v.Filter(Jitter(r, 50, 12), r.Below(30), 40 + r.Below(40), 40).Fenv(0, Jitter(r, 50, 15), 30, 20);
    v.Aenv(0, 60, 110, Jitter(r, 14, 6)).Set(GlideMode, 0).Set(UniAssign, 4);
    return v.Category(SoftBass);
}

Voice brightBass(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 12, Saw).Osc(2, 12 + (r.Below(2) ? 0 : 12), r.Below(2) ? Saw : Pulse(30 + r.Below(40)), Jitter(r, 54, 3));
    v.Filter(Jitter(r, 70, 12), 20 + r.Below(35), 70 + r.Below(50), 50).Fenv(0, Jitter(r, 40, 12), 40, 15);
    v.Aenv(0, 50, 118, 10).Set(FourPole, r.Below(2));
    return v.Category(BrightBass);
}

Voice resBass(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 12, r.Below(2) ? Saw : Pulse(50)).Osc(2, 12, Off).Set(Sub1, 40 + r.Below(40));
    v.Filter(Jitter(r, 40, 12), 90 + r.Below(30), 80 + r.Below(45), 64).Fenv(0, Jitter(r, 35, 15), r.Below(30), 12);
    v.Aenv(0, 45, 120, 8).Set(Osc1Glide, r.Below(3) ? 0 : 20 + r.Below(20));
    return v.Category(ResBass);
}

Voice subBass(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 12, Tri).Osc(2, 0, r.Below(2) ? Tri : Off).Set(Sub1, 127).Set(Mix, 40);
    v.Filter(Jitter(r, 40, 8), r.Below(15), 20, 20).Fenv(0, 60, 60, 20);
    v.Aenv(r.Below(4), 70, 120, Jitter(r, 16, 6)).Set(Slop, 0);
    return v.Category(SubBass);
}

Voice softLead(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Tri).Osc(2, 36, SawTri, Jitter(r, 53, 3)).Set(Mix, 50 + r.Below(40));
    v.Filter(Jitter(r, 95, 12), r.Below(40), 30, 80).Fenv(Jitter(r, 10, 8), 60, 70, 30);
    v.Aenv(Jitter(r, 6, 5), 60, 110, Jitter(r, 30, 10)).Set(Osc1Glide, 10 + r.Below(20)).Set(Osc2Glide, 10 + r.Below(20));
    v.Amount(ModWheelAmt, 50);
    return v.Category(SoftLead);
}

Voice brightLead(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Saw).Osc(2, 36 + (r.Below(2) ? 7 : 12), Saw, Jitter(r, 52, 2));
    v.Filter(Jitter(r, 110, 15), 20 + r.Below(40), 50 + r.Below(40), 90).Fenv(0, 50, 80, 25);
    v.Aenv(0, 50, 120, Jitter(r, 25, 8)).Set(FbAmt, r.Below(40)).Set(FbGain, r.Below(40));
    return v.Category(BrightLead);
}

Voice resLead(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Pulse(20 + r.Below(60))).Osc(2, 36, Saw, Jitter(r, 51, 2));
    v.Filter(Jitter(r, 75, 12), 95 + r.Below(30), 60 + r.Below(50), 100).Fenv(Jitter(r, 5, 5), 55, 40, 30);
    v.Aenv(0, 40, 120, 25).Lfo(2, 60 + r.Below(30), 0, 15 + r.Below(25), DCutoff);
    return v.Category(ResLead);
}

Voice SyncLead(Rng& r)
{
    Voice v = BaseVoice();
    // Oscillator 1 sits 12 to 23 above oscillator 2. The third envelope below pushes its pitch up
    // at the start and, having a sustain of 0, lets it fall back while the note is held; with sync
    // on, this sweep shapes the sound.
    v.Osc(1, 36 + 12 + r.Below(12), Saw).Osc(2, 36, Saw).Set(Sync, 1).Set(Mix, 20);
    v.Env3(DOsc1, 40 + r.Below(60), 0, 50 + r.Below(40), 0, 30);
    v.Filter(Jitter(r, 115, 12), 20 + r.Below(30), 40, 90).Fenv(0, 60, 80, 20);
    v.Aenv(0, 50, 120, 22);
    return v.Category(SyncCat);
}

Voice keys(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 24, Pulse(40 + r.Below(40))).Osc(2, 36, Tri, Jitter(r, 51, 2));
    v.Filter(Jitter(r, 85, 12), 10 + r.Below(25), 50 + r.Below(40), 100).Fenv(0, Jitter(r, 60, 15), 20, 40);
    v.Aenv(0, Jitter(r, 75, 15), 40 + r.Below(40), Jitter(r, 40, 12)).Set(FVel, 40).Set(VcaVel, 60);
    return v.Category(Keys);
}

Voice Organ(Rng& r)
{
    Voice v = BaseVoice();
    // The filter envelope amount stays 0 and the amplifier sustains at 127 with no decay, so a
    // held note keeps a steady level and tone.
    v.Osc(1, 24, Pulse(46 + r.Below(8))).Osc(2, 36 + (r.Below(2) ? 7 : 0), Pulse(50), 50).Set(Sub1, 40 + r.Below(60));
    v.Filter(Jitter(r, 120, 10), r.Below(15), 0, 127).Aenv(0, 0, 127, Jitter(r, 8, 4)).Set(Slop, 0);
    v.Lfo(1, 100, 0, 0, DOscAll).Amount(ModWheelAmt, 25);
    return v.Category(Organs);
}

Voice strings(Rng& r)
{
    Voice v = BaseVoice();
    // The fine ranges 45..49 and 51..55 lie on opposite sides of 50, so the two saws are at least
    // 2 steps apart and can never land on the same tuning.
    v.Osc(1, 24, Saw, Jitter(r, 47, 2)).Osc(2, 24, Saw, Jitter(r, 53, 2)).Set(Slop, 3);
    v.Filter(Jitter(r, 95, 12), 10 + r.Below(20), 20, 80).Fenv(Jitter(r, 50, 20), 70, 90, 60);
    v.Aenv(Jitter(r, 45, 20), 80, 120, Jitter(r, 60, 15)).Lfo(3, 40 + r.Below(30), 0, 6 + r.Below(10), DPwAll);
    return v.Category(Strings);
}

Voice brass(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 24, Saw).Osc(2, 24, Saw, Jitter(r, 52, 2));
    v.Filter(Jitter(r, 70, 10), 10 + r.Below(25), 70 + r.Below(40), 80).Fenv(Jitter(r, 18, 8), 55, 70, 30);
    v.Aenv(Jitter(r, 10, 5), 60, 115, 30).Set(FVel, 50).Mod(1, SVelocity, 30, DCutoff);
    return v.Category(Brass);
}

Voice Instrument(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Pulse(10 + r.Below(30))).Osc(2, 48, Tri, Jitter(r, 50, 1)).Set(Mix, 80);
    v.Filter(Jitter(r, 90, 15), 30 + r.Below(30), 60, 90).Fenv(0, Jitter(r, 40, 15), 10, 30);
    v.Aenv(0, Jitter(r, 55, 15), r.Below(60), Jitter(r, 35, 10)).Set(VcaVel, 70);
    return v.Category(Instruments);
}

Voice evolution(Rng& r)
{
    Voice v = BaseVoice();
    // Oscillator 2 lands at 31..36, an interval of 7 to 12 above oscillator 1, drawn anew for each
    // program.
    v.Osc(1, 24, Saw, 48).Osc(2, 31 + r.Below(6), SawTri, 53).Set(Slop, 4);
    v.Filter(Jitter(r, 60, 15), 40 + r.Below(40), 60, 64).Fenv(90 + r.Below(30), 110, 60, 90);
    v.Aenv(70 + r.Below(40), 100, 110, 90 + r.Below(30));
    v.Lfo(2, 8 + r.Below(20), r.Below(2) ? 0 : 4, 20 + r.Below(30), DCutoff).Lfo(3, 5 + r.Below(10), 0, 30, DPan);
    v.Lfo(4, 12 + r.Below(10), 1, 20 + r.Below(20), DMix);
    return v.Category(Evolution);
}

Voice motion(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 24, Saw).Osc(2, 24, Pulse(30 + r.Below(40)), 52);
    v.Filter(Jitter(r, 55, 12), 60 + r.Below(40), 40, 64).Fenv(0, 40, 40, 40).Aenv(5, 80, 120, 50);
    // Tracks 1 and 2 run against the clock set by SeqOn, ClockDiv and Tempo. LFO 1 is the only LFO
    // in any design with its sync flag set, and it goes with frequencies 151..158.
    v.track(1, DCutoff, Rhythm(r, 10, 90 + r.Below(30))).Set(SeqOn, 1).Set(ClockDiv, 6);
    v.track(2, DPan, Ramp(20, 100)).Lfo(1, 151 + r.Below(8), 3, 30, DReso, true);
    v.Set(Tempo, 90 + r.Below(40));
    return v.Category(Motion);
}

Voice synthCat(Rng& r)
{
    Voice v = BaseVoice();
    // Oscillator 1 may draw shape 0 and be off, but oscillator 2 gets a saw or a pulse, so one
    // oscillator is always left to sound. FactoryPrograms also uses this design to fill up a short
    // bank.
    v.Osc(1, 24, r.Below(4)).Osc(2, 24 + r.Below(13), r.Below(2) ? Saw : Pulse(r.Below(90)), Jitter(r, 50, 4));
    v.Filter(Jitter(r, 80, 25), r.Below(90), r.Below(120) - 30, 64).Fenv(r.Below(40), 30 + r.Below(80), r.Below(127), 40);
    v.Aenv(r.Below(30), 60, 100 + r.Below(27), 20 + r.Below(40));
    return v.Category(SynthCat);
}

Voice vox(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Pulse(8 + r.Below(20))).Osc(2, 36, Saw, 52).Set(Noise, 10 + r.Below(15));
    v.Filter(Jitter(r, 80, 10), 95 + r.Below(25), 20, 90).Set(FourPole, 0).Fenv(30, 80, 80, 50);
    v.Aenv(Jitter(r, 30, 10), 70, 115, 50).Lfo(2, 6 + r.Below(8), 0, 25 + r.Below(20), DCutoff);
    return v.Category(Vox);
}

Voice bells(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 48, Tri).Osc(2, 48 + 7 + r.Below(18), Tri, Jitter(r, 50, 6)).Set(Sync, 0);
    // The amplifier envelope raises the pitch of oscillator 2. As that envelope has a sustain of
    // 0, the detuning fades along with the note.
    v.Set(FbAmt, 30 + r.Below(40)).Mod(1, SLfo1, 0, DOff).Mod(2, SAmpEnv, 40 + r.Below(40), DOsc2);
    v.Filter(Jitter(r, 120, 10), 10, 10, 127).Aenv(0, 90 + r.Below(20), 0, 90 + r.Below(25)).Set(VcaVel, 70);
    return v.Category(Bells);
}

Voice harmonics(Rng& r)
{
    Voice v = BaseVoice();
    // Oscillator 2 ends up at 36, 43, 48 or 55: one or two octaves above oscillator 1, with or
    // without a further 7 semitones.
    v.Osc(1, 24, Saw).Osc(2, 24 + 12 * (1 + r.Below(2)) + (r.Below(2) ? 7 : 0), Pulse(5 + r.Below(20))).Set(Mix, 90);
    v.Filter(Jitter(r, 100, 15), 110 + r.Below(17), 30, 100).Fenv(20, 90, 60, 60);
    v.Aenv(10, 80, 110, 60).Lfo(1, 20 + r.Below(20), 0, 20, DPw2);
    return v.Category(Harmonics);
}

Voice sequence(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 24, Saw).Osc(2, 36, Pulse(40), 51);
    v.Filter(Jitter(r, 65, 12), 50 + r.Below(40), 60 + r.Below(40), 64).Fenv(0, 30 + r.Below(20), 10, 20);
    v.Aenv(0, 40, 90, 15).Set(SeqOn, 1).Set(SeqTrigger, r.Below(2) ? 0 : 4).Set(Tempo, 100 + r.Below(40));
    static const std::initializer_list<int> minor{0, 3, 5, 7, 10}, major{0, 4, 7, 9, 11}, dorian{0, 2, 3, 7, 9};
    // One scale is drawn for the whole phrase; picking it per step would mix the three. Track 1
    // then plays pitches while tracks 2 and 3 accent cutoff and level.
    const int pick = r.Below(3);
    v.track(1, DOscAll, Melodic(r, pick == 0 ? minor : pick == 1 ? major : dorian, 2));
    v.track(2, DCutoff, Rhythm(r, 0, 60 + r.Below(40)));
    v.track(3, DVca, Rhythm(r, 40, 100));
    v.Set(ClockDiv, r.Below(2) ? 6 : 2);
    return v.Category(Sequence);
}

Voice percussion(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 12 + r.Below(24), Tri).Osc(2, 12, Off).Set(Noise, 40 + r.Below(80)).Set(Mix, 20);
    // A pitch drop at the start: the envelope begins high, decays in 20..34 and has a sustain of
    // 0. The filter and amplifier envelopes do not sustain either, so holding the key does not
    // prolong the hit.
    v.Env3(DOsc1, 60 + r.Below(60), 0, 20 + r.Below(15), 0, 10);
    v.Filter(Jitter(r, 90, 25), 20 + r.Below(50), 50, 64).Fenv(0, 20 + r.Below(15), 0, 10);
    v.Aenv(0, 25 + r.Below(20), 0, 15 + r.Below(10)).Set(VcaVel, 90).Set(Slop, 0);
    return v.Category(Percussion);
}

Voice noise(Rng& r)
{
    Voice v = BaseVoice();
    // Both oscillators are off, so the noise level is the sole source of sound and must not be
    // lowered to 0.
    v.Osc(1, 24, Off).Osc(2, 24, Off).Set(Noise, 127).Set(Mix, 64);
    v.Filter(Jitter(r, 70, 25), 60 + r.Below(60), 40, 0).Fenv(40 + r.Below(50), 100, 60, 80);
    v.Aenv(30 + r.Below(50), 90, 110, 70 + r.Below(40)).Lfo(1, 10 + r.Below(30), 4, 30, DCutoff);
    return v.Category(NoiseCat);
}

Voice soundFx(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36 + r.Below(40), r.Below(4)).Osc(2, 24 + r.Below(60), r.Below(2) ? Saw : Tri, r.Below(101));
    // The range of the pitch envelope amount is -127..126, so about half of these programs sweep
    // downwards. The last argument decides at random whether the envelope repeats.
    v.Env3(DOscAll, r.Below(254) - 127, 0, 60 + r.Below(60), 0, 60, r.Below(2));
    v.Lfo(1, 120 + r.Below(30), r.Below(5), 40 + r.Below(60), DOscAll).Set(FbAmt, r.Below(100));
    v.Filter(Jitter(r, 90, 30), r.Below(120), r.Below(200) - 100, 64).Aenv(r.Below(40), 100, 90, 80);
    return v.Category(SoundFx);
}

Voice pad(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 24, Saw, Jitter(r, 46, 2)).Osc(2, 24 + (r.Below(3) == 0 ? 7 : 12), r.Below(2) ? Saw : Pulse(30), 54);
    v.Set(Slop, 4).Filter(Jitter(r, 70, 15), 20 + r.Below(30), 40, 64).Fenv(80 + r.Below(30), 110, 70, 90);
    v.Aenv(70 + r.Below(40), 110, 120, 90 + r.Below(30));
    v.Lfo(2, 20 + r.Below(20), 0, 10 + r.Below(15), DCutoff).Lfo(3, 30, 0, 10, DPwAll);
    return v.Category(Pads);
}

Voice Arpeggio(Rng& r)
{
    Voice v = BaseVoice();
    v.Osc(1, 36, Pulse(30 + r.Below(40))).Osc(2, 36, Saw, 51);
    v.Filter(Jitter(r, 75, 12), 30 + r.Below(40), 60, 80).Fenv(0, 35, 20, 20).Aenv(0, 40, 80, 20);
    // ArpOn is what makes the mode and clock settings count. The draws give modes 0..14, clock
    // divisions 2..9 and tempos 100..149.
    v.Set(ArpOn, 1).Set(ArpMode, r.Below(15)).Set(ClockDiv, 2 + r.Below(8)).Set(Tempo, 100 + r.Below(50));
    return v.Category(Arpeggiator);
}

// ---- names -----------------------------------------------------------------

struct Kind {
    Design design;
    std::initializer_list<const char*> first;
    std::initializer_list<const char*> second;
};

// FactoryPrograms picks rows by number, so append new ones at the end. Each row has six first and
// four second words, which makes 24 pairs before names need a number. The initializer_lists do not
// own their words and rely on being set up in place by these braces; a Kind filled from a
// temporary list would be left dangling.
const Kind Kinds[] = {
    {softBass, {"Warm", "Round", "Velvet", "Felt", "Mellow", "Dusk"}, {"Bass", "Low", "Bottom", "Thump"}},
    {brightBass, {"Punch", "Edge", "Snap", "Grit", "Crisp", "Steel"}, {"Bass", "Pluck", "Drive", "Low"}},
    {resBass, {"Acid", "Squelch", "Rubber", "Wet", "Quack", "Liquid"}, {"Bass", "Line", "Reso", "Low"}},
    {subBass, {"Sub", "Deep", "Floor", "Under", "Dark", "Heavy"}, {"Bass", "Drone", "Weight", "Low"}},
    {softLead, {"Flute", "Whistle", "Silk", "Breeze", "Glass", "Soft"}, {"Lead", "Solo", "Line", "Song"}},
    {brightLead, {"Scream", "Laser", "Blade", "Shine", "Burn", "Bright"}, {"Lead", "Solo", "Cut", "Line"}},
    {resLead, {"Wah", "Talk", "Howl", "Peak", "Reso", "Whine"}, {"Lead", "Solo", "Line", "Voice"}},
    {SyncLead, {"Sync", "Tear", "Rip", "Sweep", "Hard", "Saw"}, {"Lead", "Sync", "Solo", "Rise"}},
    {keys, {"Clav", "Electric", "Tine", "Pluck", "Ep", "Wurl"}, {"Keys", "Piano", "Stab", "Comp"}},
    {Organ, {"Drawbar", "Church", "Combo", "Reed", "Gospel", "Tone"}, {"Organ", "Pipe", "Wheel", "Keys"}},
    {strings, {"Ensemble", "Analog", "Cello", "Viola", "Section", "Chamber"}, {"Strings", "Bow", "Swell", "Tutti"}},
    {brass, {"Poly", "Fanfare", "Horn", "Stab", "Section", "Blast"}, {"Brass", "Horns", "Swell", "Hit"}},
    {Instrument, {"Oboe", "Reed", "Pizz", "Harp", "Koto", "Marimba"}, {"Tone", "Voice", "Pluck", "Solo"}},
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
    {Arpeggio, {"Arp", "Cascade", "Ripple", "Spiral", "Climb", "Bounce"}, {"Arp", "Run", "Steps", "Trip"}},
};

// Wraps around at the end of the list, so the list must not be empty and i must not be negative.
const char* Pick(std::initializer_list<const char*> list, int i) { return list.begin()[i % int(list.size())]; }

// The x4's row of a parameter index; null outside 0..199.
const ParameterTable::ParamRow* X4Row(int index)
{
    if (index < 0 || index >= ParameterTable::ParamCount)
        return nullptr;
    // Static because the returned pointer is used after the call, and because Voice::Set comes
    // through here for every byte it writes.
    static const RerezA4Model model;
    return &model.ParameterRows()[index];
}

}

namespace Programs {

ByteRange RangeOf(int byteIndex)
{
    // Tested ahead of the table so that the category gets its own range whatever the table says
    // about that byte.
    if (byteIndex == CategoryByte)
        return {0, 31};
    const ParameterTable::ParamRow* row = X4Row(byteIndex);
    // Out-of-range indexes and empty rows both give 0..0, which turns a clamped write into a 0.
    if (!row || row->Kind == ParameterTable::RowKind::None)
        return {0, 0};
    return {row->Min, row->Max};
}

ByteRange RangeOf(int byteIndex, const InstrumentModel& model)
{
    if (byteIndex == CategoryByte)
        return {0, 31};
    if (byteIndex < 0 || byteIndex >= ParameterTable::ParamCount)
        return {0, 0};
    // The panel's rows 0..110 are the model's own (the Desktop's differ from its table).
    const ParameterTable::ParamRow* row =
        byteIndex <= 110 ? &model.PanelRows()[byteIndex] : &model.ParameterRows()[byteIndex];
    if (row->Kind == ParameterTable::RowKind::None)
        return {0, 0};
    return {row->Min, row->Max};
}

// Expects a full 256-byte image in the x4's layout. Parameters that the target does not pair by
// NRPN are dropped, and target bytes that nothing writes stay 0.
Bytes ToModel(const Bytes& x4Program, const InstrumentModel& model)
{
    // Where each NRPN number lives in the model's program.
    const InstrumentModel::NrpnIndexes& target = model.Nrpns();
    const RerezA4Model x4;

    Bytes out(256, 0);
    auto put = [&](int index, int value) {
        const ByteRange r = RangeOf(index, model);
        // Clamps to the target's range at the target's index, so a value too large for this model
        // becomes its maximum instead of going out of range.
        out[size_t(index)] = uint8_t(std::clamp(value, r.min, r.max));
    };
    for (int i = 0; i <= 110; ++i) {
        const ParameterTable::ParamRow* row = X4Row(i);
        if (!row || row->Kind != ParameterTable::RowKind::Full || !x4.PairsNrpn(row->Nrpn))
            continue;
        // Asked before target is indexed, so only NRPN numbers the model really pairs are looked
        // up there.
        if (model.PairsNrpn(row->Nrpn))
            put(int(target[size_t(row->Nrpn)]), x4Program[size_t(i)]);
    }
    // From here on the index is kept rather than translated: 120..183 are the steps of the four
    // tracks. Indexes 111..119 are not carried over.
    for (int i = 120; i < 200; ++i)
        put(i, x4Program[size_t(i)]);
    out[CategoryByte] = x4Program[CategoryByte];
    return out;
}

namespace {
QByteArray InitialProgramFile(const Bytes& program, int modelByte)
{
    // Bytes between the SysEx start F0 and the end F7 must stay below 0x80, but a program holds
    // values up to 254, such as a full positive amount. The image is therefore packed before it is
    // framed.
    const Bytes packed = SysexPacking::PackData(program);
    QByteArray file("\xF0\x01", 2);
    file.append(char(modelByte));
    // The explicit length is needed because the second byte is zero; without it the text would end
    // there and the header would come out one byte short.
    file.append("\x03\x00", 2);
    file.append(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size()));
    file.append('\xF7');
    return file;
}
}

QByteArray InitialProgramFile(const InstrumentModel& model)
{
    return InitialProgramFile(ToModel(InitProgram(), model), model.Byte());
}

QByteArray ThreeBankFile(const InstrumentModel& model)
{
    const std::vector<Bytes> programs = FactoryPrograms();
    QByteArray file("Virir  Data >");
    // Banks A to C only, 3 * 128 programs, each translated first. Between the two 13-byte markers
    // lie 384 * 256 = 98304 bytes.
    for (int p = 0; p < 384; ++p) {
        const Bytes own = ToModel(programs[size_t(p)], model);
        file.append(reinterpret_cast<const char*>(own.data()), 256);
    }
    file.append("< Virir  Data");
    return file;
}

Bytes InitProgram()
{
    return BaseVoice().Name("Init Program").bytes();
}

QByteArray InitialProgramFile() { return InitialProgramFile(InitProgram(), RerezA4Model().Byte()); }

std::vector<Bytes> FactoryPrograms()
{
    // Bank plan: A basses and leads, B keys, strings, brass and pads,
    // C sequences, arpeggios and motion, D textures, effects and percussion.
    struct Block {
        int kind; // index into Kinds
        int count;
    };
    // One row per bank, and each row adds up to 128; bank A is 8 * 16. The loop below pads a short
    // row, but a row above 128 would push all later banks out of place, because the file writers
    // cut the list at fixed positions.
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
                // Bank and slot alone determine the seed. The largest slot share is 127 * 7 = 889,
                // below the 1000 between banks, so no two slots have the same seed. Moving a block
                // to other slots changes its programs.
                Rng r(0xC0FFEEu + uint32_t(b) * 1000 + uint32_t(slot) * 7 + 1);
                Voice v = kind.design(r);
                // a distinct name: word pairs first, then numbered
                const int nf = int(kind.first.size()), ns = int(kind.second.size());
                std::string name;
                for (int attempt = 0;; ++attempt) {
                    const int k = (i + attempt) % (nf * ns);
                    name = std::string(Pick(kind.first, k % nf)) + " " + Pick(kind.second, (k / nf + b) % ns);
                    if (attempt >= nf * ns)
                        name += " " + std::to_string(attempt / (nf * ns) + 1);
                    if (name.size() <= 16 && !names.count(name))
                        break;
                }
                names.insert(name);
                out.push_back(v.Name(name).bytes());
            }
        }
        while (slot < 128) { // keeps every bank full should a plan fall short
            Rng r(0xBADA55u + uint32_t(b) * 131 + uint32_t(slot));
            // These names are not entered in names; bank letter and slot number keep them apart
            // from each other. Slots are counted from 1 here, so the last one of bank D would be
            // "Patch D128".
            out.push_back(synthCat(r).Name("Patch " + std::string(1, char('A' + b)) + std::to_string(slot + 1)).bytes());
            ++slot;
        }
    }
    return out;
}

// Writes the x4 images untranslated in two marked blocks: banks A to C first, then bank D alone
// with 128 * 256 = 32768 bytes. With four markers of 13 bytes the file comes to 131124 bytes. Both
// loops rely on FactoryPrograms returning 512 programs.
QByteArray FactoryBanksFile()
{
    const std::vector<Bytes> programs = FactoryPrograms();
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
