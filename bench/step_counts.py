# A gdb command that counts the instructions of one call of counted() in
# voks_decode_instructions by stepping through it, so at whatever CPU level
# the library runs (callgrind's virtual CPU hides GFNI from the program).
# The second call is counted, after the first has warmed the lazy bindings.
#
#   gdb -batch -x bench/step_counts.py -ex step-count --args \
#       build/bench/bench/voks_decode_instructions vector-BM gf256 255 223 16 0 2
import gdb


class StepCount(gdb.Command):
    def __init__(self):
        super().__init__("step-count", gdb.COMMAND_USER)

    def invoke(self, argument, from_tty):
        gdb.execute("break counted", to_string=True)
        gdb.execute("run", to_string=True)
        gdb.execute("continue", to_string=True)
        caller = gdb.selected_frame().older().pc()
        entry_sp = int(gdb.parse_and_eval("$sp"))
        steps = 0
        while not (int(gdb.parse_and_eval("$pc")) == caller and int(gdb.parse_and_eval("$sp")) > entry_sp):
            gdb.execute("stepi", to_string=True)
            steps += 1
        print("instructions", steps)
        gdb.execute("kill", to_string=True)


StepCount()
